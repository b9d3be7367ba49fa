// The music transitions: the mix per scene, the music clock, the alternation of the game tracks and the hurry mixes.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "audio/GameMusicController.h"
#include "audio/MusicTransitionController.h"
#include "engine/Log.h"
#include "tests/audio/AudioTestSupport.h"

using namespace mavrel;
using audio::GameMusic;
using audio::GameMusicController;
using audio::MusicTransitionController;
using engine::LogLevel;

namespace {

// The game's clock as the music sees it, set by the test.
struct FixedClock : audio::SequenceClock {
  float left = 0;
  std::optional<float> SecondsLeft() const override { return left; }
};

struct Music : ::testing::Test {
  FixedClock clock;
  audio::test::TestAudio audio;
  audio::test::SoundScene s;
  engine::AudioMixer& mixer = audio.engine.Mixer();
  MusicTransitionController& M() { return *s.music; }
  Music() { s.Build(); }
  std::string Current() { return mixer.CurrentSnapshot().Name(); }
  GameMusic Track() { return M().gameMusicPlaying->music; }
};

}  // namespace

TEST_F(Music, SnapshotFieldsAreFoundInTheProject) {
  EXPECT_EQ(M().game1Snapshot.Name(), "Game1");
  EXPECT_EQ(M().game1HurrySnapshot.Name(), "Game1Hurry");
  EXPECT_EQ(M().game2Snapshot.Name(), "Game2");
  EXPECT_EQ(M().game2HurrySnapshot.Name(), "Game2Hurry");
  EXPECT_EQ(M().pauseMenuSnapshot.Name(), "PauseMenu");
  EXPECT_EQ(M().levelSelectSnapshot.Name(), "LevelSelect");
  EXPECT_EQ(M().levelCompletedSnapshot.Name(), "LevelCompleted");
}

TEST_F(Music, MenuAndResultMixesBlendInTheirTimes) {
  struct Row {
    void (*enter)();
    const char* snapshot;
    const char* layer;
    double seconds;
  };
  const Row rows[] = {
      {MusicTransitionController::transitionToLevelCompleted, "LevelCompleted", "Results", 1.0},
      {MusicTransitionController::transitionToPauseMenu, "PauseMenu", "Pause", 0.2},
      {MusicTransitionController::transitionToLevelSelect, "LevelSelect", "Menu", 1.0},
  };
  for (const Row& r : rows) {
    M().inGame = true;
    r.enter();
    EXPECT_EQ(Current(), r.snapshot);
    EXPECT_FALSE(M().inGame);
    EXPECT_EQ(M().isPause, std::string(r.snapshot) == "PauseMenu");
    float start = mixer.LayerGain(r.layer);
    s.Run(r.seconds / 2);
    EXPECT_NEAR(mixer.LayerGain(r.layer), start + (1 - start) / 2, 0.01) << r.snapshot << " half way";
    s.Run(r.seconds / 2);
    EXPECT_FLOAT_EQ(mixer.LayerGain(r.layer), 1) << r.snapshot;
  }
}

TEST_F(Music, FirstEntryIntoPlayStartsTrackOneCalm) {
  MusicTransitionController::transitionToLevel();
  ASSERT_TRUE(M().gameMusicPlaying);
  EXPECT_EQ(Track(), GameMusic::GAME1);
  EXPECT_TRUE(M().inGame);
  EXPECT_FALSE(M().isPause);
  EXPECT_EQ(Current(), "Game1");
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->transitionTime, 0.2f);
  s.Run(0.2);
  EXPECT_FLOAT_EQ(mixer.LayerGain("Game1/Base"), 1);
  EXPECT_FLOAT_EQ(mixer.LayerGain("Menu"), 0);
  EXPECT_FLOAT_EQ(mixer.LayerGain("Game1/Drive"), 0);
}

TEST_F(Music, TracksAlternateAfterTheirPlayTime) {
  MusicTransitionController::transitionToLevel();
  // Record the tick at which each track change happens, ticking 0.2 s at a time.
  std::vector<double> changes;
  const GameMusicController* last = M().gameMusicPlaying.get();
  std::vector<GameMusic> order{Track()};
  for (int frame = 0; frame < 60 * 20; ++frame) {
    s.scene.Frame(audio::test::SoundScene::FRAME);
    if (M().gameMusicPlaying.get() != last) {
      last = M().gameMusicPlaying.get();
      changes.push_back(s.scene.time().realtimeSinceStartup);
      order.push_back(Track());
    }
  }
  // Track one: its 0.2 s blend, then 10.5 s of play; each later track: a 3 s blend, then 10.5 s.
  ASSERT_GE(changes.size(), 4u);
  EXPECT_NEAR(changes[0], 0.05 + 0.2 + 10.6, 0.21);
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 3.0 + 10.6, 0.21) << i;
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i % 2 ? GameMusic::GAME2 : GameMusic::GAME1);
  EXPECT_EQ(Current(), order.back() == GameMusic::GAME1 ? "Game1" : "Game2");
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->transitionTime, 3);
}

TEST_F(Music, TheClockCountsNothingOutsidePlay) {
  MusicTransitionController::transitionToLevel();
  s.Run(2);
  float played = M().gameMusicPlaying->timePlayed;
  EXPECT_GT(played, 1.5f);
  MusicTransitionController::transitionToLevelSelect();
  s.Run(20);
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->timePlayed, played);
  EXPECT_EQ(Track(), GameMusic::GAME1);
}

// The clock wakes a resting game only in play: a menu or the pause menu sleeps until input comes,
// and back in play the ticks come every 0.2 s again.
TEST_F(Music, OutOfPlayTheClockWakesNothing) {
  auto due = [this] { return s.scene.NextFrameDue() - s.scene.time().realtimeSinceStartup; };
  MusicTransitionController::transitionToLevel();
  s.Run(1);
  EXPECT_LE(due(), MusicTransitionController::MUSIC_CLOCK_STEP + 1e-6);
  for (void (*leave)() : {MusicTransitionController::transitionToPauseMenu, MusicTransitionController::transitionToLevelSelect}) {
    leave();
    s.Run(2);  // the mixes' blends end
    EXPECT_EQ(s.scene.NextFrameDue(), engine::Scene::NEVER);
    MusicTransitionController::transitionToLevel();
    s.Run(1);
    EXPECT_LE(due(), MusicTransitionController::MUSIC_CLOCK_STEP + 1e-6);
  }
}

TEST_F(Music, LittleTimeLeftEntersTheHurryMixAtTheFirstTick) {
  clock.left = 8.0f;
  M().sequenceClock = &clock;
  engine::LogCapture log;
  MusicTransitionController::transitionToLevel();
  EXPECT_FALSE(M().gameMusicPlaying->IsHurry());
  s.Run(0.2);
  EXPECT_TRUE(M().gameMusicPlaying->IsHurry());
  EXPECT_EQ(log.Count(LogLevel::Info, "Enable Hurry"), 1);
  EXPECT_EQ(Current(), "Game1Hurry");
  s.Run(0.5);
  EXPECT_FLOAT_EQ(mixer.LayerGain("Game1/Drive"), 1);
  // Hurry play time is counted on its own.
  EXPECT_GT(M().gameMusicPlaying->timeHurryPlayed, 0.0f);
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->timePlayed, 0.0f);
}

TEST_F(Music, TheNextTrackKeepsTheHurry) {
  clock.left = 30;
  M().sequenceClock = &clock;
  MusicTransitionController::transitionToLevel();
  s.Run(5);
  EXPECT_FALSE(M().gameMusicPlaying->IsHurry());
  clock.left = 9;
  s.Run(0.2);
  ASSERT_TRUE(M().gameMusicPlaying->IsHurry());
  M().ChangeMusic(3);
  EXPECT_EQ(Track(), GameMusic::GAME2);
  EXPECT_EQ(Current(), "Game2Hurry");
}

TEST_F(Music, BackFromPauseTakesTheOtherTrackFreshAndCalm) {
  clock.left = 5.0f;
  M().sequenceClock = &clock;
  MusicTransitionController::transitionToLevel();
  s.Run(1);
  ASSERT_TRUE(M().gameMusicPlaying->IsHurry());
  MusicTransitionController::transitionToPauseMenu();
  EXPECT_EQ(Current(), "PauseMenu");
  clock.left = 50.0f;
  M().sequenceClock = &clock;
  MusicTransitionController::transitionToLevel();
  EXPECT_EQ(Track(), GameMusic::GAME2);
  EXPECT_FALSE(M().gameMusicPlaying->IsHurry());
  EXPECT_EQ(Current(), "Game2");
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->transitionTime, 1);
  EXPECT_FLOAT_EQ(M().gameMusicPlaying->timePlayed, 0);
  EXPECT_TRUE(M().inGame);
  EXPECT_TRUE(M().isPause) << "stays set until a menu or result mix clears it";
  // Pausing again from the second track goes back to the first.
  MusicTransitionController::transitionToPauseMenu();
  MusicTransitionController::transitionToLevel();
  EXPECT_EQ(Track(), GameMusic::GAME1);
}

TEST_F(Music, EnteringFromAMenuResumesThePreviousTrackInItsMix) {
  clock.left = 5.0f;
  M().sequenceClock = &clock;
  MusicTransitionController::transitionToLevel();
  s.Run(1);
  const GameMusicController* track = M().gameMusicPlaying.get();
  ASSERT_TRUE(track->IsHurry());
  MusicTransitionController::transitionToLevelCompleted();
  MusicTransitionController::transitionToLevelSelect();
  s.Run(1);
  MusicTransitionController::transitionToLevel();
  EXPECT_EQ(M().gameMusicPlaying.get(), track);
  EXPECT_EQ(Current(), "Game1Hurry");
  EXPECT_TRUE(M().inGame);
  EXPECT_FALSE(M().isPause);
}

TEST(GameMusicControllerTest, BlendTimeIsNotPlayTime) {
  GameMusicController c(GameMusic::GAME2, 10.5f, {}, {});
  c.Play(1.0f, false);
  struct Step {
    float add;
    float passed, played, hurryPlayed;
  };
  const Step steps[] = {{0.6f, 0.6f, 0, 0}, {0.6f, 1.2f, 0, 0}, {0.5f, 1.2f, 0.5f, 0}, {10.0f, 1.2f, 10.5f, 0}};
  for (const Step& s : steps) {
    c.Played(s.add);
    EXPECT_FLOAT_EQ(c.transitionTimePassed, s.passed);
    EXPECT_FLOAT_EQ(c.timePlayed, s.played);
    EXPECT_FLOAT_EQ(c.timeHurryPlayed, s.hurryPlayed);
  }
  EXPECT_FALSE(c.NeedForTransition()) << "10.5 is not more than 10.5";
  c.hurry = true;
  c.Played(10.6f);
  EXPECT_FLOAT_EQ(c.timePlayed, 10.5f);
  EXPECT_TRUE(c.NeedForTransition());
  // Play leaves the hurry field alone.
  c.Play(0, false);
  EXPECT_TRUE(c.IsHurry());
}

TEST(GameMusicControllerTest, HurryOnAndOffLogAndBlendInHalfASecond) {
  engine::AudioMixer mixer;
  mixer.AddLayer("calm");
  mixer.AddLayer("drive");
  engine::AudioSnapshot calm = mixer.AddSnapshot("Calm", {0, -80});
  engine::AudioSnapshot hurry = mixer.AddSnapshot("Hurry", {0, 0});
  GameMusicController c(GameMusic::GAME1, 10.5f, calm, hurry);
  engine::LogCapture log;
  c.EnableHurry();
  EXPECT_TRUE(c.IsHurry());
  EXPECT_TRUE(log.Has(LogLevel::Info, "Enable Hurry"));
  mixer.Advance(0.25);
  EXPECT_NEAR(mixer.LayerGain("drive"), 0.5, 1e-5);
  mixer.Advance(0.25);
  c.DisableHurry();
  EXPECT_FALSE(c.IsHurry());
  EXPECT_TRUE(log.Has(LogLevel::Info, "DISABLE Hurry"));
  mixer.Advance(0.5);
  EXPECT_FLOAT_EQ(mixer.LayerGain("drive"), 0);
  // Resume blends back to the present mix over the length of the starting blend.
  c.Play(2, true);
  mixer.Advance(2);
  c.Play(2, false);
  c.Resume();
  EXPECT_EQ(mixer.CurrentSnapshot(), calm);
}
