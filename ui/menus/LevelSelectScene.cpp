#include "ui/menus/LevelSelectScene.h"

#include "audio/MusicTransitionController.h"
#include "game/GameController.h"
#include "ui/menus/SequenceSelection.h"
#include "ui/menus/HelpTextController.h"
#include "util/FrameRateSetter.h"
#include "core/MenuMessages.h"

namespace mavrel::ui {

void LevelSelectScene::BeforeDisplay() {
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToLevelSelect();
  // Every card turns back to its picture face.
  game::GameController::BroadcastToTarget<game::ResetSequenceCardMessage>(node());
  if (timeCardsController) timeCardsController->UpdateAll();
}

void LevelSelectScene::AfterDisplay() {
  if (helpTextController) helpTextController->Show();
  util::FrameRateSetter::Low();
  SequenceSelection::Unfreeze();
}

void LevelSelectScene::BeforeHide() {
  SequenceSelection::Freeze();
  if (helpTextController) helpTextController->Hide();
}

}  // namespace mavrel::ui
