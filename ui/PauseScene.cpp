#include "ui/PauseScene.h"

#include "audio/MusicTransitionController.h"
#include "game/GameController.h"

namespace mavrel::ui {

void PauseScene::BeforeDisplay() { audio::MusicTransitionController::transitionToPauseMenu(); }

void PauseScene::UI_PauseMenu_OnResumeButtonClick() { game::GameController::Instance().ResumeGame(); }

void PauseScene::UI_PauseMenu_OnQuitButtonClick() { game::GameController::Instance().QuitLevel(); }

}  // namespace mavrel::ui
