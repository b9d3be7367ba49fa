// The main menu: the game's modes as a carousel of cards; the back key here asks whether to quit
// the game.
#pragma once

#include "engine/Animation.h"
#include "ui/kit/MenuTimeCardsController.h"
#include "ui/kit/ConfirmDialog.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class HelpTextController;

class ModeSelectScene : public TorvanePanel<ModeSelectScene> {
 public:
  static constexpr const char* SLIDE_IN_STATE = "SlideInSelectModeTexts";

  engine::Animator* selectModeTextAnimator = nullptr;
  MenuTimeCardsController* timeCardsController = nullptr;
  // "QUIT MAVREL?", opened by the back key.
  ConfirmDialog* quitDialog = nullptr;
  HelpTextController* helpTextController = nullptr;

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void BeforeHide() override;
  void AfterHide() override;
};

}  // namespace mavrel::ui
