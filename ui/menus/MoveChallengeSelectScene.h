// The menu of the three move challenges: a carousel of cards, each with its record and its new-game
// and continue buttons. The back key and the back button lead to the mode menu.
#pragma once

#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class HelpTextController;

class MoveChallengeSelectScene : public TorvanePanel<MoveChallengeSelectScene> {
 public:
  HelpTextController* helpTextController = nullptr;
  // The back button of the menu.
  static void UI_OnBackButtonClick();

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void BeforeHide() override;
};

}  // namespace mavrel::ui
