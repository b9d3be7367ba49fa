#include "ui/menus/MoveChallengeSelectScene.h"

#include "audio/MusicTransitionController.h"
#include "audio/SoundManager.h"
#include "core/MenuMessages.h"
#include "game/GameController.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/menus/MoveChallengeSelection.h"
#include "ui/menus/HelpTextController.h"
#include "util/FrameRateSetter.h"

namespace mavrel::ui {

void MoveChallengeSelectScene::UI_OnBackButtonClick() {
  HistoryApi::ChangeTo<ModeSelectScene>();
  audio::SoundManager::PlayBackButtonClick();
}

void MoveChallengeSelectScene::BeforeDisplay() {
  // Every card shows its statistics face, with the records as they stand now.
  game::GameController::BroadcastToTarget<game::ResetSequenceCardMessage>(node());
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToLevelSelect();
}

void MoveChallengeSelectScene::AfterDisplay() {
  util::FrameRateSetter::Low();
  MoveChallengeSelection::Unfreeze();
  if (helpTextController) helpTextController->Show();
}

void MoveChallengeSelectScene::BeforeHide() {
  MoveChallengeSelection::Freeze();
  if (helpTextController) helpTextController->Hide();
}

}  // namespace mavrel::ui
