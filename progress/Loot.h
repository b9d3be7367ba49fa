// What a loot box holds: time cards per size, and the promised amount plus chances that decide one size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace mavrel::progress {

// Numbers of time cards of each size.
struct Loot {
  int32_t small = 0;
  int32_t medium = 0;
  int32_t large = 0;

  Loot() = default;
  Loot(int32_t small, int32_t medium, int32_t large) : small(small), medium(medium), large(large) {}
  bool operator==(const Loot&) const = default;
};

// A chance (0 to 100) of `amount` extra cards.
struct AdditionalLoot {
  int probability = 0;
  int amount = 0;
};

// A uniform integer from 0 to 99 inclusive; the game draws it from engine::Random.
using PercentDraw = std::function<int()>;
int DrawPercent();

// Cards of one size in one box: always `promisedAmount`, plus each chance in array order.
class LootProbability {
 public:
  LootProbability(int promisedAmount, std::vector<AdditionalLoot> additionalLoot)
      : promisedAmount(promisedAmount), additionalLoot(std::move(additionalLoot)) {}

  // For each chance a draw r; r <= probability adds its amount (so a chance of 30 wins 31 times in 100).
  int Generate(const PercentDraw& draw = DrawPercent) const;

  int promisedAmount = 0;
  std::vector<AdditionalLoot> additionalLoot;
};

}  // namespace mavrel::progress
