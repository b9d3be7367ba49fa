#include "progress/LootReceivedFromMode.h"

#include "engine/Node.h"

namespace mavrel::progress {

void LootReceivedFromMode::ClearAll() {
  for (LootBoxIndicator* box : boxes)
    if (box != nullptr) box->Clear();
}

LootBoxIndicator* LootReceivedFromMode::IndicatorFor(LootBoxType type) const {
  for (LootBoxIndicator* box : boxes)
    if (box != nullptr && box->IndicatorType() == type) return box;
  return nullptr;
}

void LootReceivedFromMode::Enable(bool enable) {
  ClearAll();
  node().SetActive(enable);
}

void LootReceivedFromMode::SetAvailableBoxes(bool wood, bool silver, bool gold) {
  bronzeAvailable = wood;
  silverAvailable = silver;
  goldAvailable = gold;
}

void LootReceivedFromMode::Display(const std::vector<LootBoxType>& types) {
  ClearAll();
  const std::pair<bool, LootBoxType> outlines[] = {
      {bronzeAvailable, LootBoxType::CHEAP}, {silverAvailable, LootBoxType::NORMAL}, {goldAvailable, LootBoxType::EXPENSIVE}};
  for (const auto& [available, type] : outlines)
    if (available)
      if (LootBoxIndicator* box = IndicatorFor(type)) box->DisplayTransparent();
  for (LootBoxType type : types)
    if (LootBoxIndicator* box = IndicatorFor(type)) box->AddBox(1);
}

}  // namespace mavrel::progress
