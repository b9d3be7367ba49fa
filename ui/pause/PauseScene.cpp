#include "ui/pause/PauseScene.h"

#include <vector>

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFocus.h"
#include "ui/pause/SettingToggles.h"

namespace mavrel::ui {

namespace {
void RefreshSwitches(engine::Node& page) {
  std::vector<ui::SettingToggle*> switches;
  page.GetComponentsInChildren(switches);
  for (ui::SettingToggle* s : switches) s->Refresh();
}
void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}
// The keyboard's focus starts on a page's first choice.
void FocusFirst(engine::Node* node) {
  if (auto* button = node ? node->GetComponentInChildren<engine::Button>() : nullptr) engine::UiFocus::Request(*button);
}
}  // namespace

void PauseScene::BeforeDisplay() {
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToPauseMenu();
  if (resetDialog) resetDialog->Close();
  FocusFirst(gameOn_ ? resumeGameButton : firstPageButton);
}

void PauseScene::BeforeHide() {
  if (resetDialog) resetDialog->Close();
}

void PauseScene::gameIsOn(bool activeGame) {
  gameOn_ = activeGame;
  SetActive(resumeGameButton, activeGame);
  SetActive(pausedTitle, activeGame);
  SetActive(settingsTitle, !activeGame);
  SetActive(quitButton, activeGame);
  SetActive(backButton, !activeGame);
  // Deleting everything in the middle of a game would pull the game from under the player.
  SetActive(resetButton, !activeGame);
}

void PauseScene_Sounds::BeforeDisplay() {
  RefreshSwitches(node());
  FocusFirst(node().FindDeep("Music"));
}
void PauseScene_GameServices::BeforeDisplay() {
  RefreshSwitches(node());
  FocusFirst(node().FindDeep("GameServices"));
}

void PauseScene_Languages::BeforeDisplay() {
  FocusFirst(node().FindDeep("Language_" + audio::LanguageSettings::CodeOf(audio::LanguageSettings::getLanguage())));
}

}  // namespace mavrel::ui
