#include "progress/LootBoxes.h"

namespace mavrel::progress {

const LootProbability CheapLootBox::small{1, {{80, 1}, {30, 1}}};
const LootProbability CheapLootBox::medium{0, {{25, 1}}};
const LootProbability CheapLootBox::large{0, {}};

const LootProbability NormalLootBox::small{2, {{30, 1}}};
const LootProbability NormalLootBox::medium{1, {{40, 1}}};
const LootProbability NormalLootBox::large{0, {{25, 1}}};

const LootProbability ExpensiveLootBox::small{1, {{50, 1}}};
const LootProbability ExpensiveLootBox::medium{2, {{30, 1}}};
const LootProbability ExpensiveLootBox::large{1, {{45, 1}, {10, 1}}};

namespace {

// The three draws in order: small, medium, large (argument order is unspecified in C++).
Loot Draw(const LootProbability& s, const LootProbability& m, const LootProbability& l, const PercentDraw& draw) {
  const int small = s.Generate(draw);
  const int medium = m.Generate(draw);
  const int large = l.Generate(draw);
  return Loot(small, medium, large);
}

}  // namespace

Loot CheapLootBox::Generate(const PercentDraw& draw) { return Draw(small, medium, large, draw); }
Loot NormalLootBox::Generate(const PercentDraw& draw) { return Draw(small, medium, large, draw); }
Loot ExpensiveLootBox::Generate(const PercentDraw& draw) { return Draw(small, medium, large, draw); }

Loot LootBoxLootGenerator::Generate(LootBoxType type, const PercentDraw& draw) {
  switch (type) {
    case LootBoxType::CHEAP: return CheapLootBox::Generate(draw);
    case LootBoxType::NORMAL: return NormalLootBox::Generate(draw);
    case LootBoxType::EXPENSIVE: return ExpensiveLootBox::Generate(draw);
    case LootBoxType::NONE: break;
  }
  return Loot(0, 0, 0);
}

}  // namespace mavrel::progress
