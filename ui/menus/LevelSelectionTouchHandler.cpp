#include "ui/menus/LevelSelectionTouchHandler.h"

#include "ui/menus/SequenceSelection.h"

namespace mavrel::ui {

LevelSelectionTouchHandler::LevelSelectionTouchHandler()
    : CarouselSwipeHandler({&SequenceSelection::FreeMove, &SequenceSelection::SetToPrevious,
                            &SequenceSelection::SetToNext, &SequenceSelection::SetToCurrent}) {}

void LevelSelectionTouchHandler::SetButtonsTouchable(bool touchable) {
  CarouselSwipeHandler::SetButtonsTouchable(touchable);
  for (engine::Button* b : levelLockClickEvents)
    if (b) b->interactable = touchable;
}

}  // namespace mavrel::ui
