#include "audio/MusicTransitionController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"

namespace mavrel::audio {

void MusicTransitionController::transitionToLevel() { Instance().StartInGame(); }
void MusicTransitionController::transitionToPauseMenu() { Instance().PlayPauseMenuMusic(); }
void MusicTransitionController::transitionToLevelSelect() { Instance().PlayLevelSelect(); }
void MusicTransitionController::transitionToLevelCompleted() { Instance().PlayLevelCompletedMusic(); }

void MusicTransitionController::StartInGame() {
  if (isPause) {
    // Back from the pause menu: the other track, fresh and calm.
    if (gameMusicPlaying && gameMusicPlaying->music == GameMusic::GAME1) PlayGame2(1, false);
    else PlayGame1(1, false);
  } else {
    ResumeAfterPause();
  }
  SetInGame(true);
}

void MusicTransitionController::ResumeAfterPause() {
  if (gameMusicPlaying) gameMusicPlaying->Resume();
  else PlayGame1(0.2f, false);
  SetInGame(true);
  isPause = false;
}

void MusicTransitionController::PlayPauseMenuMusic() {
  SetInGame(false);
  isPause = true;
  pauseMenuSnapshot.TransitionTo(0.2f);
}

void MusicTransitionController::PlayLevelSelect() {
  SetInGame(false);
  isPause = false;
  levelSelectSnapshot.TransitionTo(1);
}

void MusicTransitionController::PlayLevelCompletedMusic() {
  SetInGame(false);
  isPause = false;
  levelCompletedSnapshot.TransitionTo(1);
}

void MusicTransitionController::PlayGame1(float transitionTime, bool hurry) {
  gameMusicPlaying =
      std::make_unique<GameMusicController>(GameMusic::GAME1, MAX_TIME_TO_PLAY, game1Snapshot, game1HurrySnapshot);
  gameMusicPlaying->Play(transitionTime, hurry);
}

void MusicTransitionController::PlayGame2(float transitionTime, bool hurry) {
  gameMusicPlaying =
      std::make_unique<GameMusicController>(GameMusic::GAME2, MAX_TIME_TO_PLAY, game2Snapshot, game2HurrySnapshot);
  gameMusicPlaying->Play(transitionTime, hurry);
}

void MusicTransitionController::ChangeMusic(float transitionTime) {
  bool hurry = gameMusicPlaying && gameMusicPlaying->IsHurry();
  if (gameMusicPlaying && gameMusicPlaying->music == GameMusic::GAME1) PlayGame2(transitionTime, hurry);
  else PlayGame1(transitionTime, hurry);
}

void MusicTransitionController::FindSnapshots(engine::AudioMixer& mixer) {
  auto fill = [&](engine::AudioSnapshot& field, const char* name) {
    if (!field.Valid()) field = mixer.FindSnapshot(name);
  };
  fill(game1Snapshot, GAME1_SNAPSHOT);
  fill(game1HurrySnapshot, GAME1_HURRY_SNAPSHOT);
  fill(game2Snapshot, GAME2_SNAPSHOT);
  fill(game2HurrySnapshot, GAME2_HURRY_SNAPSHOT);
  fill(pauseMenuSnapshot, PAUSE_MENU_SNAPSHOT);
  fill(levelSelectSnapshot, LEVEL_SELECT_SNAPSHOT);
  fill(levelCompletedSnapshot, LEVEL_COMPLETED_SNAPSHOT);
}

void MusicTransitionController::OnCreate() {
  InitInstance();
  engine::AudioMixer* mixer = nullptr;
  if (SoundManager::IsInstantiated() && SoundManager::Instance().mainMixer) mixer = SoundManager::Instance().mainMixer;
  else if (engine::AudioEngine* e = engine::Audio::Current()) mixer = &e->Mixer();
  if (mixer) FindSnapshots(*mixer);
}

void MusicTransitionController::OnStart() {
  started_ = true;
  SetInGame(inGame);
}

void MusicTransitionController::SetInGame(bool playing) {
  inGame = playing;
  if (!started_) return;  // OnStart starts the clock when play began before it
  if (playing && !IsRunning(clock_)) clock_ = StartRoutine(StartMusicGeneration(this));
  else if (!playing && IsRunning(clock_)) StopRoutine(clock_);
}

void MusicTransitionController::MusicClockTick() {
  if (!inGame || !gameMusicPlaying) return;
  gameMusicPlaying->Played(MUSIC_CLOCK_STEP);
  const std::optional<float> left = sequenceClock ? sequenceClock->SecondsLeft() : std::nullopt;
  if (left && std::max(0.0f, *left) <= HURRY_BELOW && !gameMusicPlaying->IsHurry()) gameMusicPlaying->EnableHurry();
  if (gameMusicPlaying->NeedForTransition()) ChangeMusic(3);
}

void MusicTransitionController::AdvanceMusicClock(double realSeconds) {
  clockElapsed_ += realSeconds;
  // A hair of tolerance, so frame times that add up to 0.2 s in rounded floats still tick on time.
  while (clockElapsed_ + 1e-6 >= MUSIC_CLOCK_STEP) {
    clockElapsed_ -= MUSIC_CLOCK_STEP;
    MusicClockTick();
  }
}

engine::Routine MusicTransitionController::StartMusicGeneration(MusicTransitionController* self) {
  // The routine keeps its own count of real time, so the ticks hold the 0.2 s rate at any frame rate;
  // between ticks it sleeps, so that a game at rest is not woken every frame. Time out of play is
  // not counted: the clock goes on from where play left it.
  double last = self->time().realtimeSinceStartup;
  while (true) {
    const double untilTick = MUSIC_CLOCK_STEP - self->clockElapsed_;
    co_yield untilTick > 0 ? engine::Wait::RealSeconds(static_cast<float>(untilTick)) : engine::Wait::NextFrame();
    const double now = self->time().realtimeSinceStartup;
    self->AdvanceMusicClock(now - last);
    last = now;
  }
}

}  // namespace mavrel::audio
