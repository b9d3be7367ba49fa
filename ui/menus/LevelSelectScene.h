// The sequence menu of the normal mode: a carousel of sequence cards with their locks and rewards.
#pragma once

#include "ui/kit/MenuTimeCardsController.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class HelpTextController;

class LevelSelectScene : public TorvanePanel<LevelSelectScene> {
 public:
  MenuTimeCardsController* timeCardsController = nullptr;
  HelpTextController* helpTextController = nullptr;

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void BeforeHide() override;
};

}  // namespace mavrel::ui
