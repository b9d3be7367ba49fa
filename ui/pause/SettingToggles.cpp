#include "ui/pause/SettingToggles.h"

#include "audio/SoundManager.h"
#include "audio/VibrationManager.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/NotificationsManager.h"
#include "services/TorvaneSocialManager.h"

namespace mavrel::ui {

void SettingToggle::OnStart() {
  if (!toggle) return;
  toggle->onValueChanged = [this](bool isOn) { OnValueChanged(isOn); };
  Refresh();
}

void SettingToggle::Refresh() {
  if (!toggle) return;
  // A change of the toggle's value writes the setting once more, through OnValueChanged.
  toggle->SetIsOn(Read());
  if (ToggleController* capsule = Capsule()) capsule->Toggle(toggle->isOn);
}

void SettingToggle::OnValueChanged(bool isOn) {
  Write(isOn);
  if (ToggleController* capsule = Capsule()) capsule->Toggle(isOn);
}

bool MusicToggleController::Read() const { return audio::SoundManager::GetMusicEnabled(); }
void MusicToggleController::Write(bool isOn) { audio::SoundManager::SetMusicEnabled(isOn); }

bool SoundsToggleController::Read() const { return audio::SoundManager::GetSoundsEnabled(); }
void SoundsToggleController::Write(bool isOn) { audio::SoundManager::SetSoundsEnabled(isOn); }

bool VibrationToggleController::Read() const { return audio::VibrationManager::GetVibrationEnabled(); }
void VibrationToggleController::Write(bool isOn) { audio::VibrationManager::SetVibrationEnabled(isOn); }

bool NotificationsToggleController::Read() const { return services::NotificationsManager::GetNotificationsEnabled(); }
void NotificationsToggleController::Write(bool isOn) { services::NotificationsManager::SetNotificationsEnabled(isOn); }

bool GameServicesToggle::Read() const { return progress::PuzzlePlayerStats::gameServicesEnabled.Get() >= 0; }

void GameServicesToggle::Write(bool isOn) {
  ToggleLogout(isOn);
  if (achievements) achievements->SetActive(isOn);
  progress::PuzzlePlayerStats::gameServicesEnabled.Set(isOn ? 1 : -1);
  // Off signs out, and the signed-in switch says so when game services are on again.
  if (isOn || !services::TorvaneSocialManager::IsLoggedIn()) return;
  services::TorvaneSocialManager::LogOut();
  if (GameServicesLoggedInToggle::IsInstantiated()) GameServicesLoggedInToggle::Instance().SetLoggedIn();
}

void GameServicesToggle::ToggleLogout(bool value) {
  if (login) login->SetActive(value);
}

void GameServicesLoggedInToggle::OnStart() {
  if (!toggle) return;
  toggle->onValueChanged = [this](bool isOn) { OnValueChanged(isOn); };
  SetLoggedIn();
}

void GameServicesLoggedInToggle::SetLoggedIn() {
  if (!toggle) return;
  const bool signedIn = services::TorvaneSocialManager::IsLoggedIn();
  if (toggle->isOn != signedIn) {
    // Set without signing in or out again: the value is the service's answer.
    auto changed = std::move(toggle->onValueChanged);
    toggle->SetIsOn(signedIn);
    toggle->onValueChanged = std::move(changed);
  }
  if (loggedInToggleCapsule) loggedInToggleCapsule->Toggle(signedIn);
}

void GameServicesLoggedInToggle::OnValueChanged(bool isOn) {
  const bool signedIn = services::TorvaneSocialManager::IsLoggedIn();
  if (isOn && !signedIn) services::TorvaneSocialManager::Signin();
  else if (!isOn && signedIn) services::TorvaneSocialManager::LogOut();
  if (loggedInToggleCapsule) loggedInToggleCapsule->Toggle(isOn);
}

}  // namespace mavrel::ui
