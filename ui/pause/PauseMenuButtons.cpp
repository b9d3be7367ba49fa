#include "ui/pause/PauseMenuButtons.h"

#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "game/GameController.h"
#include "services/TorvaneSocialManager.h"
#include "ui/kit/HistoryApi.h"
#include "ui/pause/PauseScene.h"

namespace mavrel::ui {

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
