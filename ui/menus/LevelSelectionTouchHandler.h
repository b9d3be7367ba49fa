// Swipes on the sequence menu, moving the sequence carousel; active while its cards show their
// sequence group.
#pragma once

#include <vector>

#include "core/SequenceMessages.h"
#include "core/MenuMessages.h"
#include "ui/menus/CarouselSwipeHandler.h"

namespace mavrel::ui {

class LevelSelectionTouchHandler : public CarouselSwipeHandler,
                                   public game::DisplayLevelSelectMessage,
                                   public game::DisplayModeSelectMessage,
                                   public game::UnlockSequenceMessage {
 public:
  std::vector<engine::Button*> levelLockClickEvents;  // the click triggers of the locked faces

  LevelSelectionTouchHandler();

  void OnDisplayLevelSelect() override { moveActivated = true; }
  void OnDisplayModeSelect() override { moveActivated = false; }
  void OnUnlockSequenceMessage(model::Sequence&) override {}

 protected:
  void SetButtonsTouchable(bool touchable) override;
};

}  // namespace mavrel::ui
