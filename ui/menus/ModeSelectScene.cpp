#include "ui/menus/ModeSelectScene.h"

#include "audio/MusicTransitionController.h"
#include "ui/menus/ModeSelection.h"
#include "ui/menus/HelpTextController.h"
#include "util/FrameRateSetter.h"

namespace mavrel::ui {

namespace {
void PlayHeading(engine::Animator* animator) {
  if (animator && animator->HasState(ModeSelectScene::SLIDE_IN_STATE)) animator->Play(ModeSelectScene::SLIDE_IN_STATE);
}
}  // namespace

void ModeSelectScene::BeforeDisplay() {
  PlayHeading(selectModeTextAnimator);
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToLevelSelect();
  if (timeCardsController) timeCardsController->UpdateAll();
}

void ModeSelectScene::AfterDisplay() {
  // Played again once shown: the texts slide in over the visible menu.
  PlayHeading(selectModeTextAnimator);
  util::FrameRateSetter::Low();
  ModeSelection::Unfreeze();
  if (helpTextController) helpTextController->Show();
}

void ModeSelectScene::BeforeHide() {
  ModeSelection::Freeze();
  if (helpTextController) helpTextController->Hide();
}

void ModeSelectScene::AfterHide() {
  if (quitDialog) quitDialog->Close();
}

}  // namespace mavrel::ui
