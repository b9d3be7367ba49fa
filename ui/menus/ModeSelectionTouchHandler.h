// Swipes on the mode menu, moving the mode carousel; active while the mode menu's cards show.
#pragma once

#include "core/SequenceMessages.h"
#include "core/MenuMessages.h"
#include "ui/menus/CarouselSwipeHandler.h"

namespace mavrel::ui {

class ModeSelectionTouchHandler : public CarouselSwipeHandler,
                                  public game::DisplayLevelSelectMessage,
                                  public game::DisplayModeSelectMessage,
                                  public game::UnlockSequenceMessage {
 public:
  ModeSelectionTouchHandler();

  void OnDisplayLevelSelect() override { moveActivated = false; }
  void OnDisplayModeSelect() override { moveActivated = true; }
  void OnUnlockSequenceMessage(model::Sequence&) override {}
};

}  // namespace mavrel::ui
