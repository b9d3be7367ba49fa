#include "ui/menus/MoveChallengeSelectionTouchHandler.h"

#include "ui/menus/MoveChallengeSelection.h"

namespace mavrel::ui {

MoveChallengeSelectionTouchHandler::MoveChallengeSelectionTouchHandler()
    : CarouselSwipeHandler({&MoveChallengeSelection::FreeMove, &MoveChallengeSelection::SetToPrevious,
                            &MoveChallengeSelection::SetToNext, &MoveChallengeSelection::SetToCurrent}) {}

}  // namespace mavrel::ui
