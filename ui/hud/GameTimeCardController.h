// One in-game time-card button: spends a card of its size for its seconds on the running clock,
// with the card's flash, the clock's flash and the mode's sound. Its number and whether it can be
// pressed follow the running mode: always in the tutorial, never (and invisible) in survival and
// the 100-move challenge, otherwise while the player holds a card of that size.
#pragma once

#include "core/SequenceMessages.h"
#include "core/TimeCardSize.h"
#include "engine/Animation.h"
#include "engine/Math.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class GameTimeCardController : public engine::Component, public game::StartSequenceMessage {
 public:
  // The states the two flash animations play.
  static constexpr const char* FLASH_STATE = "Flash";
  // How a button that cannot be pressed shows (its group's alpha).
  static constexpr float DISABLED_ALPHA = 0.35f;

  progress::TimeCardSize size = progress::TimeCardSize::SMALL;
  engine::UiText* timeCardCount = nullptr;
  engine::Animator* cardFlash = nullptr;
  engine::Animator* timeBoxFlash = nullptr;
  engine::UiImage* button = nullptr;           // the card picture
  engine::UiImage* amountContainer = nullptr;  // the badge behind the number
  engine::Button* clickable = nullptr;         // bound to UI_GameScene_SpendCard
  engine::OpacityGroup* group = nullptr;       // dims the button while it cannot be pressed

  void OnStart() override { UpdateCard(); }
  void ListenStartSequence(model::Sequence&) override { UpdateCard(); }

  void UpdateCard();
  void UpdateCard(int count);
  // Bound to the button: spends one card (none is spent without a card to spend, outside the
  // tutorial), adds its seconds to the clock, flashes, and counts for the achievement.
  void UI_GameScene_SpendCard();
  // Sends the card's bonus to the clock.
  void ActivateTimeBonus();
  void SetTimeCardColor(engine::Color color, engine::Color textColor);
  bool IsClickable() const { return clickable && clickable->interactable; }
};

}  // namespace mavrel::ui
