// One counter of time cards of a size, as the menus and the loot-box scene show it: the card
// picture (dimmed while the player holds none), the number on its badge, and a white flash.
#pragma once

#include <memory>

#include "core/TimeCardSize.h"
#include "engine/Component.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "util/RoutineScheduler.h"

namespace mavrel::ui {

class MenuTimeCardController : public engine::Component {
 public:
  static constexpr float FLASH_SECONDS = 0.2f;

  engine::UiText* cardCountText = nullptr;
  engine::UiImage* container = nullptr;        // the card picture
  engine::UiImage* amountContainer = nullptr;  // the badge behind the number
  engine::UiImage* flashImage = nullptr;       // white, normally transparent
  float containerVisibleAlpha = 1;
  float containerDisabledAlpha = 0.2f;
  std::shared_ptr<util::AbstractRoutine> enhancedCoroutine;  // the running flash
  progress::TimeCardSize size = progress::TimeCardSize::SMALL;

  void OnStart() override;
  // The player's count of cards of `size`.
  int GetCardCount() const;
  void UpdateCard() { UpdateCard(GetCardCount()); }
  // Shows `cardCount`; at 0 or less the picture dims to 0.2 and the number and badge vanish.
  // Only alpha changes.
  void UpdateCard(int cardCount);
  // The number shown plus one (the display counts up; the store is not touched).
  void Increase();
  // Restarts the flash: 0.2 s in, 0.2 s out.
  void Flash();
  // The number shown now.
  int ShownCount() const;

 private:
  static engine::Routine FlashAnimation(MenuTimeCardController* self, float executionTime);
};

}  // namespace mavrel::ui
