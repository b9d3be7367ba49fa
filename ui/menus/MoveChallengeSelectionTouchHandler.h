// Swipes on the move-challenge menu, moving its carousel.
#pragma once

#include "core/MenuMessages.h"
#include "ui/menus/CarouselSwipeHandler.h"

namespace mavrel::ui {

class MoveChallengeSelectionTouchHandler : public CarouselSwipeHandler,
                                           public game::DisplayLevelSelectMessage,
                                           public game::DisplayModeSelectMessage {
 public:
  MoveChallengeSelectionTouchHandler();

  void OnDisplayLevelSelect() override { moveActivated = false; }
  void OnDisplayModeSelect() override { moveActivated = true; }
};

}  // namespace mavrel::ui
