#include "ui/pause/PauseScene.h"

#include <vector>

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "ui/pause/SettingToggles.h"
#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFocus.h"
#include "game/GameController.h"
#include "services/TorvaneSocialManager.h"
#include "ui/kit/HistoryApi.h"
#include "ui/pause/PauseMenuButtons.h"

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

void PauseMenuButtonsBehaviour::UI_PauseMenu_OnResumeButtonClick() { game::GameController::Instance().ResumeGame(); }
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnQuitButtonClick() { game::GameController::Instance().QuitLevel(); }
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnBackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous(game::SceneId::LevelSelectScene);
}
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnGameServiesButtonClick() { HistoryApi::ChangeTo<PauseScene_GameServices>(); }
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnLanguagesButtonClick() { HistoryApi::ChangeTo<PauseScene_Languages>(); }
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnSoundsButtonClick() { HistoryApi::ChangeTo<PauseScene_Sounds>(); }
void PauseMenuButtonsBehaviour::UI_PauseMenu_OnResetButtonClick() {
  if (PauseScene::IsInstantiated() && PauseScene::Instance().resetDialog) PauseScene::Instance().resetDialog->Open();
}

void SoundsMenuButtonsBehaviour::UI_Sounds_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous<PauseScene>();
}

void GameServicesMenuButtonsBehaviour::UI_GameServices_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous<PauseScene>();
}
void GameServicesMenuButtonsBehaviour::UI_GameServices_AchievementsButtonClick() {
  services::TorvaneSocialManager::DisplayAchievements();
}

void LanguagesMenuButtonsBehaviour::Choose(int language) {
  audio::LanguageSettings::SetLanguage(language);
  HistoryApi::Previous<PauseScene>();
}
void LanguagesMenuButtonsBehaviour::UI_Language_Danish() { Choose(audio::LanguageSettings::DANISH); }
void LanguagesMenuButtonsBehaviour::UI_Language_English() { Choose(audio::LanguageSettings::ENGLISH); }
void LanguagesMenuButtonsBehaviour::UI_Language_Suomi() { Choose(audio::LanguageSettings::FINNISH); }
void LanguagesMenuButtonsBehaviour::UI_Language_French() { Choose(audio::LanguageSettings::FRENCH); }
void LanguagesMenuButtonsBehaviour::UI_Language_German() { Choose(audio::LanguageSettings::GERMAN); }
void LanguagesMenuButtonsBehaviour::UI_Language_Portuguese() { Choose(audio::LanguageSettings::PORTUGUESE); }
void LanguagesMenuButtonsBehaviour::UI_Language_Spanish() { Choose(audio::LanguageSettings::SPANISH); }
void LanguagesMenuButtonsBehaviour::UI_Language_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous<PauseScene>();
}

}  // namespace mavrel::ui
