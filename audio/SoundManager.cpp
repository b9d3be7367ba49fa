#include "audio/SoundManager.h"

#include "audio/SoundEvents.h"
#include "engine/audio/Audio.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "core/TimeCardSize.h"
#include "engine/Scene.h"

namespace mavrel::audio {

namespace {

bool ReadSwitch(const char* key) { return engine::Prefs::Current().GetString(key, "ON") != "OFF"; }

void WriteSwitch(const char* key, bool isOn) { engine::Prefs::Current().SetString(key, isOn ? "ON" : "OFF"); }

}  // namespace

void SoundManager::PostEvent(std::string_view eventName) { engine::Audio::PostEvent(eventName); }

void SoundManager::PlayPickTile() { PostEvent(SoundEvents::SFX_GAME_MOVE_CLICK); }
void SoundManager::PlayDropTile() { PostEvent(SoundEvents::SFX_GAME_MOVE_RELEASE_BASIC); }
void SoundManager::PlayWin() { PostEvent(SoundEvents::SFX_GAME_LEVEL_WIN); }
void SoundManager::PlayLose() { PostEvent(SoundEvents::SFX_GAME_LEVEL_TIME_OUT); }
void SoundManager::PlayLevelSwitch() { PostEvent(SoundEvents::SFX_MENU_CHANGE_LEVEL); }
void SoundManager::PlayLevelSelectWooshToPosition() { PostEvent(SoundEvents::SFX_LEVEL_WOOSH_TO_POSITION); }
void SoundManager::PlayBackButtonClick() { PostEvent(SoundEvents::SFX_BACK_BUTTON); }
void SoundManager::PlayLootDrop() { PostEvent(SoundEvents::SFX_PRICE_BOXSWOOSH); }
void SoundManager::PlayLidShake() { PostEvent(SoundEvents::SFX_SHAKE_LID); }
void SoundManager::PlayLootOpen() { PostEvent(SoundEvents::SFX_PRICE_BOXBLING); }
void SoundManager::PlayUnlock() { PostEvent(SoundEvents::SFX_MENU_UNLOCK); }
void SoundManager::PlayShuffle() { PostEvent(SoundEvents::SFX_GAME_PLAY_SHUFFLE); }
void SoundManager::PlayCardThrow() { PostEvent(SoundEvents::SFX_PRICE_CARDSWOOSH); }

void SoundManager::PlayUseTimeCard(progress::TimeCardSize size) {
  switch (size) {
    case progress::TimeCardSize::SMALL: PostEvent(SoundEvents::SFX_USE_TIME_CARD); break;
    case progress::TimeCardSize::MEDIUM: PostEvent(SoundEvents::SFX_USE_TIME_CARD_2); break;
    case progress::TimeCardSize::LARGE: PostEvent(SoundEvents::SFX_USE_TIME_CARD_3); break;
  }
}

void SoundManager::PlayCardCollect(progress::TimeCardSize size) {
  switch (size) {
    case progress::TimeCardSize::SMALL: PostEvent(SoundEvents::SFX_PRICE_CARDBLING); break;
    case progress::TimeCardSize::MEDIUM: PostEvent(SoundEvents::SFX_PRICE_CARDBLING_2); break;
    case progress::TimeCardSize::LARGE: PostEvent(SoundEvents::SFX_PRICE_CARDBLING_3); break;
  }
}

void SoundManager::PlayHurryUpSound(int secondsLeft) {
  if (secondsLeft >= 5) PostEvent(SoundEvents::SFX_HURRY_UP_5S);
  else if (secondsLeft == 4) PostEvent(SoundEvents::SFX_HURRY_UP_4S);
  else if (secondsLeft == 3) PostEvent(SoundEvents::SFX_HURRY_UP_3S);
  else if (secondsLeft == 2) PostEvent(SoundEvents::SFX_HURRY_UP_2S);
  else if (secondsLeft == 1) PostEvent(SoundEvents::SFX_HURRY_UP_1S);
}

void SoundManager::PlayButton1() { Instance()._PlayButton1(); }
void SoundManager::PlayLocked() { Instance()._PlayLocked(); }
void SoundManager::_PlayButton1() { PostEvent(SoundEvents::SFX_MENU_CLICK); }
void SoundManager::_StartLevel() { PostEvent(SoundEvents::SFX_MENU_START_LEVEL); }
void SoundManager::_PlayLocked() { PostEvent(SoundEvents::SFX_MENU_LOCKED); }

bool SoundManager::GetMusicEnabled() { return ReadSwitch(MUSIC_PREF_NAME); }
bool SoundManager::GetSoundsEnabled() { return ReadSwitch(SOUNDS_PREF_NAME); }

void SoundManager::SetMusicEnabled(bool isOn) {
  WriteSwitch(MUSIC_PREF_NAME, isOn);
  SetMusicVolume(isOn);
}
void SoundManager::SetSoundsEnabled(bool isOn) {
  WriteSwitch(SOUNDS_PREF_NAME, isOn);
  SetSoundsVolume(isOn);
}

void SoundManager::SetMusicVolume(bool isOn) {
  if (engine::AudioMixer* mixer = Mixer()) mixer->SetFloat(MUSIC_VOLUME_PARAMETER, isOn ? VOLUME_ON_DB : VOLUME_OFF_DB);
}
void SoundManager::SetSoundsVolume(bool isOn) {
  if (engine::AudioMixer* mixer = Mixer()) mixer->SetFloat(SFX_VOLUME_PARAMETER, isOn ? VOLUME_ON_DB : VOLUME_OFF_DB);
}

engine::AudioMixer* SoundManager::Mixer() { return Instance().mainMixer; }

void SoundManager::OnCreate() {
  InitInstance();
  if (!mainMixer)
    if (engine::AudioEngine* e = engine::Audio::Current()) mainMixer = &e->Mixer();
}

void SoundManager::OnStart() {
  bool music = GetMusicEnabled();
  bool sounds = GetSoundsEnabled();
  engine::Log::Info(std::string("Music: ") + (music ? "True" : "False") + " Sounds: " + (sounds ? "True" : "False"));
  ApplyStoredVolumes();
}

void SoundManager::ApplyStoredVolumes() {
  SetMusicVolume(GetMusicEnabled());
  SetSoundsVolume(GetSoundsEnabled());
}

void SoundManager::OnUpdate() {
  // The mixer's clock runs on real time, so its blends go on while the game is paused.
  double dt = time().unscaledDeltaTime;
  engine::AudioEngine* e = engine::Audio::Current();
  if (e && mainMixer == &e->Mixer()) e->Advance(dt);
  else if (mainMixer) mainMixer->Advance(dt);
  // Music asked for while the clips are still being made starts on the first frame after.
  if (e && !e->Ready()) scene().RequestFrame();
}

}  // namespace mavrel::audio
