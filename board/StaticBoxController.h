// One kind of loot box in an in-game reward display: the faint box that can still be won, or the
// open box with the number earned.
#pragma once

#include "core/LootBoxType.h"
#include "engine/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/LootBoxIndicator.h"

namespace mavrel::board {

class StaticBoxController : public engine::Component, public progress::LootBoxIndicator {
 public:
  engine::UiText* amountText = nullptr;
  // What the count stands on (optional), shown with it.
  engine::Node* amountBadge = nullptr;
  // The closed box, shown faintly while the box can still be won.
  engine::Node* fullBoxImage = nullptr;
  // The open box, shown once one is earned.
  engine::UiImage* top = nullptr;
  engine::UiImage* bottom = nullptr;
  progress::LootBoxType type = progress::LootBoxType::CHEAP;
  int amount = 0;

  progress::LootBoxType IndicatorType() const override { return type; }
  // Shown open, with `amount` more earned.
  void AddBox(int add) override;
  // Shown closed and faint: the box that could be won.
  void DisplayTransparent() override;
  // Count 0 and hidden.
  void Clear() override;
  void Enable(bool enable);

 private:
  void ShowOpen(bool open);
};

}  // namespace mavrel::board
