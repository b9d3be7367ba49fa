// Pausing a real game: the clock stops behind the pause menu and runs again after resume, a quit
// game leaves nothing paused for the next one, the slide between two pictures waits for the
// player, and the hurry music starts when the clock runs low.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/MusicTransitionController.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileAreaController.h"
#include "core/Globals.h"
#include "engine/Log.h"
#include "game/TimeCounter.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;

namespace {

struct Pause : apptest::PlayedGame {
  // The bot starts the second sequence (the first is the tutorial, whose clock stands) and lets go
  // once the board takes drags; then the clock runs.
  void StartPlaying() {
    PastTheTutorial();
    ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60))
        << "stuck in " << Shown();
    bot->SetEnabled(false);
    ASSERT_TRUE(Sequence());
    ASSERT_TRUE(RunUntil([this] { return Clock().Enabled(); }, 1));
  }
  game::Counter& Clock() { return *game::GameController::Instance().node().GetComponent<game::TimeCounter>()->counter(); }
  // Seconds the clock moves while `seconds` of game time pass without the bot.
  float ClockMovesOver(double seconds) {
    const bool botWasOn = bot->Enabled();
    bot->SetEnabled(false);
    const float before = Sequence()->GetTime();
    Seconds(seconds);
    bot->SetEnabled(botWasOn);
    return before - Sequence()->GetTime();
  }
  bool Sliding() const {
    auto& area = board::TileAreaController::Instance();
    return std::fabs(area.node().transform().localPosition.x - area.screenCenter.x) > 0.01f;
  }
};

}  // namespace

TEST_F(Pause, TheClockStandsBehindThePauseMenuAndRunsAfterResume) {
  StartPlaying();
  PressBack();
  ASSERT_TRUE(Settle("PauseScene"));
  EXPECT_FLOAT_EQ(ClockMovesOver(3), 0);
  Tap("PauseScene", "ResumeButton");
  ASSERT_EQ(Shown(), "GameRootScene");
  EXPECT_NEAR(ClockMovesOver(2), 2, 0.05);
}

TEST_F(Pause, AGameQuitWhilePausedLeavesTheNextGamesClockRunning) {
  StartPlaying();
  PressBack();
  ASSERT_TRUE(Settle("PauseScene"));
  Tap("PauseScene", "QuitButton");
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  EXPECT_FALSE(game::GameController::Instance().paused);

  bot->SetEnabled(true);
  StartPlaying();
  EXPECT_FALSE(game::GameController::Instance().paused);
  EXPECT_NEAR(ClockMovesOver(2), 2, 0.05) << "the new game's clock runs";
}

TEST_F(Pause, PausingDuringTheSlideBetweenPicturesHoldsTheNextPictureBack) {
  StartPlaying();
  // The bot solves the first picture; the board then slides out for the second.
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Sliding(); }, 60)) << "the board never slid";
  bot->SetEnabled(false);
  PressBack();
  const int picture = Sequence()->currentState;
  const board::GridController* shownBoard = board::GridControllerBehaviour::Instance().gridController();
  const float left = Sequence()->GetTime();
  for (int i = 0; i < 5 * 60; ++i) {
    Frame();
    ASSERT_EQ(Shown(), "PauseScene") << "after " << i << " frames";
  }
  EXPECT_EQ(Sequence()->GetTime(), left);
  EXPECT_EQ(Sequence()->currentState, picture);
  EXPECT_EQ(board::GridControllerBehaviour::Instance().gridController(), shownBoard) << "the next picture waits";

  Tap("PauseScene", "ResumeButton");
  ASSERT_EQ(Shown(), "GameRootScene");
  // The slide ends, the next picture shows itself and is shuffled; then the clock runs again.
  ASSERT_TRUE(RunUntil([this] { return Clock().Enabled(); }, 5));
  EXPECT_FALSE(Sliding());
  EXPECT_NE(board::GridControllerBehaviour::Instance().gridController(), shownBoard) << "the next picture is up";
  EXPECT_NEAR(ClockMovesOver(1), 1, 0.05);
  // And the sequence can still be finished.
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelCompletedScene"; }, 120)) << "stuck in " << Shown();
}

TEST_F(Pause, TheHurryMusicStartsWhenTheClockRunsLow) {
  StartPlaying();
  auto& music = audio::MusicTransitionController::Instance();
  ASSERT_TRUE(RunUntil([this] { return Sequence()->GetTime() < 12; }, 30));
  ASSERT_TRUE(music.gameMusicPlaying);
  EXPECT_FALSE(music.gameMusicPlaying->IsHurry());
  engine::LogCapture log;
  ASSERT_TRUE(RunUntil([this] { return Sequence()->GetTime() < 9.5f; }, 5));
  EXPECT_TRUE(music.gameMusicPlaying->IsHurry());
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Enable Hurry"), 1);
  const std::string mix = audio.Mixer().CurrentSnapshot().Name();
  EXPECT_TRUE(mix == "Game1Hurry" || mix == "Game2Hurry") << mix;
}
