#include "engine/Random.h"

#include <chrono>
#include <random>

#include "engine/Context.h"

namespace mavrel::engine {
namespace {
struct RandomState {
  std::mt19937_64 engine{20261222u};
};

std::mt19937_64& Engine() { return Context::Current().Get<RandomState>().engine; }
}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Engine());
}

float Random::Value() {
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  float v = d(Engine());
  return v >= 1.0f ? 0.0f : v;
}

int Random::Next() { return static_cast<int>(Engine()() >> 33); }

uint64_t Random::NextSeed() { return Engine()(); }

uint64_t Random::FreshSeed() {
  std::random_device entropy;
  const uint64_t drawn = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // Mixed, so that starts close together in time still seed far apart when entropy is poor.
  std::seed_seq mix{static_cast<uint32_t>(drawn), static_cast<uint32_t>(drawn >> 32), static_cast<uint32_t>(ticks),
                    static_cast<uint32_t>(ticks >> 32)};
  uint32_t out[2];
  mix.generate(out, out + 2);
  return (static_cast<uint64_t>(out[0]) << 32) | out[1];
}

}  // namespace mavrel::engine
