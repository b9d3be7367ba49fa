#include "ui/hud/GameRootScene.h"

#include "audio/MusicTransitionController.h"
#include "game/GameController.h"

namespace mavrel::ui {

void GameRootScene::BeforeDisplay() {
  if (background) background->SetActive(true);
  audio::MusicTransitionController::transitionToLevel();
}

void GameRootScene::AfterDisplay() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().LevelDisplayed();
}

void GameRootScene::AfterHide() {
  if (background) background->SetActive(false);
}

}  // namespace mavrel::ui
