#include "progress/Loot.h"

#include "engine/Random.h"

namespace mavrel::progress {

int DrawPercent() { return engine::Random::Range(0, 100); }

int LootProbability::Generate(const PercentDraw& draw) const {
  int amount = promisedAmount;
  for (const AdditionalLoot& chance : additionalLoot)
    if (draw() <= chance.probability) amount += chance.amount;
  return amount;
}

}  // namespace mavrel::progress
