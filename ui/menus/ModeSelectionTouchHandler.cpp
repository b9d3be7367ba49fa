#include "ui/menus/ModeSelectionTouchHandler.h"

#include "ui/menus/ModeSelection.h"

namespace mavrel::ui {

ModeSelectionTouchHandler::ModeSelectionTouchHandler()
    : CarouselSwipeHandler({&ModeSelection::FreeMove, &ModeSelection::SetToPrevious, &ModeSelection::SetToNext,
                            &ModeSelection::SetToCurrent}) {}

}  // namespace mavrel::ui
