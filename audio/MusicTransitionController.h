// Picks the music mix for each scene and, during play, alternates the two game tracks and their hurry mixes.
#pragma once

#include <memory>
#include <optional>

#include "audio/GameMusicController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/Routine.h"
#include "core/TorvaneSingletonBehaviour.h"

namespace mavrel::audio {

// A hook of the music into the game above it: the running sequence's clock, which the hurry mix
// follows. The game's clock (game::TimeCounter) implements it and registers itself.
class SequenceClock {
 public:
  virtual ~SequenceClock() = default;
  // The seconds left on the running clock; none while there is no clock (a move budget, or no game).
  virtual std::optional<float> SecondsLeft() const = 0;
};

class MusicTransitionController : public game::TorvaneSingletonBehaviour<MusicTransitionController> {
 public:
  // Names of the snapshots in the audio project, used for the fields still empty when created.
  static constexpr const char* GAME1_SNAPSHOT = "Game1";
  static constexpr const char* GAME1_HURRY_SNAPSHOT = "Game1Hurry";
  static constexpr const char* GAME2_SNAPSHOT = "Game2";
  static constexpr const char* GAME2_HURRY_SNAPSHOT = "Game2Hurry";
  static constexpr const char* PAUSE_MENU_SNAPSHOT = "PauseMenu";
  static constexpr const char* LEVEL_SELECT_SNAPSHOT = "LevelSelect";
  static constexpr const char* LEVEL_COMPLETED_SNAPSHOT = "LevelCompleted";
  static constexpr float MAX_TIME_TO_PLAY = 10.5f;
  static constexpr float MUSIC_CLOCK_STEP = 0.2f;  // real seconds between ticks of the music clock
  static constexpr float HURRY_BELOW = 10.0f;      // seconds left on the sequence's clock

  engine::AudioSnapshot game1Snapshot, game1HurrySnapshot;
  engine::AudioSnapshot game2Snapshot, game2HurrySnapshot;
  engine::AudioSnapshot pauseMenuSnapshot;
  engine::AudioSnapshot levelSelectSnapshot;
  engine::AudioSnapshot levelCompletedSnapshot;
  std::unique_ptr<GameMusicController> gameMusicPlaying;
  bool inGame = false;
  bool isPause = false;

  // The clock the hurry mix follows; while there is none, or it has no time, the hurry mix never
  // starts. Not owned: the clock unregisters itself when it goes.
  const SequenceClock* sequenceClock = nullptr;

  static void transitionToLevel();
  static void transitionToPauseMenu();
  static void transitionToLevelSelect();
  static void transitionToLevelCompleted();

  void StartInGame();
  void ResumeAfterPause();
  void PlayPauseMenuMusic();
  void PlayLevelSelect();
  void PlayLevelCompletedMusic();
  void PlayGame1(float transitionTime, bool hurry);
  void PlayGame2(float transitionTime, bool hurry);
  void ChangeMusic(float transitionTime);
  // Fills every empty snapshot field from `mixer` by the names above.
  void FindSnapshots(engine::AudioMixer& mixer);

  void OnCreate() override;
  void OnStart() override;

  // One tick of the music clock (what the routine does every 0.2 seconds of real time).
  void MusicClockTick();
  // Counts real seconds towards the next ticks.
  void AdvanceMusicClock(double realSeconds);

 private:
  double clockElapsed_ = 0;
  engine::RoutineHandle clock_;
  bool started_ = false;
  // In play or out of it: the music clock's routine runs only in play, where its ticks count, so a
  // menu or a paused game is not woken five times a second for nothing.
  void SetInGame(bool playing);
  static engine::Routine StartMusicGeneration(MusicTransitionController* self);
};

}  // namespace mavrel::audio
