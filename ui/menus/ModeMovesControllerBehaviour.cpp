#include "ui/menus/ModeMovesControllerBehaviour.h"

#include "ui/kit/HistoryApi.h"
#include "ui/menus/MoveChallengeSelectScene.h"

namespace mavrel::ui {

void ModeMovesControllerBehaviour::UI_OnMoveModeSelected() { HistoryApi::ChangeTo<MoveChallengeSelectScene>(); }

}  // namespace mavrel::ui
