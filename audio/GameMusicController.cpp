#include "audio/GameMusicController.h"

#include "engine/Log.h"

namespace mavrel::audio {

GameMusicController::GameMusicController(GameMusic music, float maxTimeToPlay, engine::AudioSnapshot game,
                                         engine::AudioSnapshot gameHurry)
    : maxTimeToPlay(maxTimeToPlay), gameSnapshot(game), gameHurrySnapshot(gameHurry), music(music) {}

void GameMusicController::Play(float time, bool toHurry) {
  (toHurry ? gameHurrySnapshot : gameSnapshot).TransitionTo(time);
  transitionTime = time;
  transitionTimePassed = 0;
}

void GameMusicController::Resume() { (hurry ? gameHurrySnapshot : gameSnapshot).TransitionTo(transitionTime); }

void GameMusicController::Played(float time) {
  if (transitionTime > 0 && transitionTimePassed < transitionTime) {
    transitionTimePassed += time;
    return;
  }
  if (hurry) timeHurryPlayed += time;
  else timePlayed += time;
}

bool GameMusicController::NeedForTransition() const {
  return timeHurryPlayed > maxTimeToPlay || timePlayed > maxTimeToPlay;
}

void GameMusicController::EnableHurry() {
  engine::Log::Info("Enable Hurry");
  gameHurrySnapshot.TransitionTo(0.5f);
  hurry = true;
}

void GameMusicController::DisableHurry() {
  engine::Log::Info("DISABLE Hurry");
  gameSnapshot.TransitionTo(0.5f);
  hurry = false;
}

}  // namespace mavrel::audio
