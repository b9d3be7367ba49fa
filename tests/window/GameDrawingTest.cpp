// The whole game, played by the bot through the real input path, drawn as its window draws it
// (only where frames change, into a picture kept between frames) and compared in every frame with
// the same frame drawn whole, at two window shapes: the first start with its daily reward and the
// tutorial, timed sequences won with a time card spent and lost, a best solution watched, a move
// challenge in German, survival, practice, the boxes opened after them, and the settings pages
// with a change of language. Each play is its own test, so that they run side by side.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Globals.h"
#include "devtools/ChallengePlan.h"
#include "devtools/ModePlans.h"
#include "engine/Camera.h"
#include "engine/Platform.h"
#include "game/TimeCounter.h"
#include "progress/PuzzlePlayerStats.h"
#include "tests/app/PlayedGame.h"
#include "tests/window/PictureOracle.h"

using namespace mavrel;
using progress::PuzzlePlayerStats;
using progress::TimeCardSize;

namespace {

const engine::DateTime FIRST_DAY{2025, 1, 1, 12, 0, 0};

// Small windows keep the software drawing quick; both are drawn at scales that are not whole
// fractions of the canvas, so that placements fall between pixels.
const windowtest::Shape SHAPES[] = {{270, 480, "Portrait"}, {640, 360, "Wide"}};

struct WindowDrawing : apptest::PlayedGame, ::testing::WithParamInterface<windowtest::Shape> {
  std::unique_ptr<windowtest::PictureOracle> oracle;
  long frame = 0;
  long barFaults = 0;
  uint64_t lastDrawing = 0;  // the fingerprint of the last frame compared

  WindowDrawing() : PlayedGame(Later{}) {}

  // Starts the game at `now` on the test's store, drawn into the oracle's pictures.
  void Begin(const engine::DateTime& now, app::Options options = {}, bool dailyRewardTaken = true) {
    apptest::GameStart start;
    start.now = now;
    start.seed = 11;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = dailyRewardTaken;
    start.width = GetParam().width;
    start.height = GetParam().height;
    start.options = std::move(options);
    Start(start);
    if (!oracle) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      oracle = std::make_unique<windowtest::PictureOracle>(GetParam().width, GetParam().height,
                                                           std::string(test->test_suite_name()) + "." + test->name());
    }
    ASSERT_TRUE(oracle->Ok());
    renderer = &oracle->Kept();
    scene->SetDrawOnlyChanges(true);
    scene->SetWholeRedraw(&oracle->Whole());
    watch = [this] {
      ++frame;
      // A frame that drew nothing into either picture leaves both as they were.
      const uint64_t drawing = scene->LastDrawing().Fingerprint();
      if (!scene->FrameDrawn() && drawing == lastDrawing) return;
      lastDrawing = drawing;
      const std::string difference = oracle->Check(frame, Shown(), scene->ChangedAreas());
      if (!difference.empty() && oracle->Mismatches() <= 3) ADD_FAILURE() << difference;
      // Outside the letterboxed frame there is only the camera's clear colour.
      const std::string bars = oracle->CheckBars(frame, Shown(), scene->MainCamera()->background);
      if (!bars.empty() && ++barFaults <= 3) ADD_FAILURE() << bars;
    };
  }
  bool RunToTheEnd(double seconds) {
    return RunUntil([] { return engine::Device::QuitRequested(); }, seconds) && engine::Device::ExitCode() == 0;
  }
  void TearDown() override {
    if (oracle) {
      EXPECT_GT(oracle->Compared(), 0);
      RecordProperty("FramesCompared", static_cast<int>(oracle->Compared()));
      if (oracle->Mismatches() > 0)
        ADD_FAILURE() << oracle->Mismatches() << " of " << oracle->Compared() << " frames differed";
    }
  }
};

}  // namespace

// From an empty store: the splash, the daily reward and its box, the tutorial to its end.
TEST_P(WindowDrawing, TheFirstStartWithTheDailyRewardAndTheTutorial) {
  Begin(FIRST_DAY, {}, false);
  bot->sequencesToComplete = 1;
  ASSERT_TRUE(RunToTheEnd(400)) << "stuck in " << Shown();
}

// Sequence 2 played with two wandering moves per picture, and the best solution of its last
// picture watched to its end on the board, its lines sliding, before the box is opened.
TEST_P(WindowDrawing, ABestSolutionWatchedAfterASequence) {
  PastTheTutorial();
  Begin(FIRST_DAY);
  bot->sequencesToComplete = 2;
  bot->wanderFirst = 1;
  bot->watchBestSolution = true;
  ASSERT_TRUE(RunToTheEnd(300)) << "stuck in " << Shown();
}

// Sequence 2: the bot plays until the clock runs low and spends a card on the game screen, wins
// the sequence, and opens the box it earns.
TEST_P(WindowDrawing, ATimedSequenceWonWithATimeCardAndItsBoxOpened) {
  PastTheTutorial();
  Begin(FIRST_DAY);
  bot->sequencesToComplete = 2;
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  auto* counter = scene->Root().GetComponentInChildren<game::TimeCounter>();
  ASSERT_TRUE(RunUntil([&] { return counter->counter() && counter->counter()->GetValue() < 3.5f; }, 60));
  const int large = PuzzlePlayerStats::GetTimeCardCount(TimeCardSize::LARGE).Get();
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return PuzzlePlayerStats::GetTimeCardCount(TimeCardSize::LARGE).Get() < large; }, 1))
      << "no card spent";
  ASSERT_TRUE(RunToTheEnd(600)) << "stuck in " << Shown();
  EXPECT_TRUE(PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
}

// Sequence 2 left to run out of time: the failed scene, its consolation box opened, and the
// sequence started again.
TEST_P(WindowDrawing, AFailedSequenceAndItsConsolationBox) {
  PastTheTutorial();
  Begin(FIRST_DAY);
  bot->sequencesToComplete = 2;
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelFailedScene"; }, 90)) << "stuck in " << Shown();
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LootBoxOpenScene2"; }, 20)) << "stuck in " << Shown();
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  Seconds(3);
}

// The fifty-move challenge in German, passed by the bot from its card on the mode menu.
TEST_P(WindowDrawing, AMoveChallengeInGerman) {
  app::Options options;
  options.lang = "de";
  Begin(FIRST_DAY, options);
  bot->plan = devtools::ChallengePlan::FromName("fifty");
  ASSERT_TRUE(RunToTheEnd(900)) << "stuck in " << Shown();
}

// A survival run of one picture that ends when its clock runs out, and its result.
TEST_P(WindowDrawing, ASurvivalRun) {
  Begin(FIRST_DAY);
  bot->plan = devtools::MakeModePlan("survival", 1);
  ASSERT_TRUE(RunToTheEnd(400)) << "stuck in " << Shown();
}

// Practice: two pictures solved, each started from its card.
TEST_P(WindowDrawing, Practice) {
  Begin(FIRST_DAY);
  bot->plan = devtools::MakeModePlan("practice", 2);
  ASSERT_TRUE(RunToTheEnd(300)) << "stuck in " << Shown();
}

// The settings from the mode menu's gear: every page opened and left, a switch turned off and on,
// German picked and English picked back; then the pause menu over a game and its pages.
TEST_P(WindowDrawing, TheSettingsPagesAndAChangeOfLanguage) {
  Begin(FIRST_DAY);
  ToModeMenu();
  Tap("ModeSelectScene", "SettingsButton");
  ASSERT_TRUE(Settle("PauseScene")) << Shown();
  for (const char* page : {"Sounds", "GameServices", "Languages"}) {
    const std::string name = std::string("PauseScene_") + page;
    Tap("PauseScene", std::string(page) + "Button");
    ASSERT_TRUE(Settle(name)) << Shown();
    Seconds(0.5);
    if (std::string(page) == "Sounds") {
      TapNode(Find(name, "Music/Switch"));
      Seconds(0.5);
      TapNode(Find(name, "Music/Switch"));
      Seconds(0.5);
    }
    if (std::string(page) == "Languages") {
      Tap(name, "Language_de");
      ASSERT_TRUE(Settle("PauseScene")) << Shown();
      Seconds(0.5);
      Tap("PauseScene", "LanguagesButton");
      ASSERT_TRUE(Settle(name)) << Shown();
      Tap(name, "Language_en");
    } else {
      Tap(name, "BackButton");
    }
    ASSERT_TRUE(Settle("PauseScene")) << page << ": " << Shown();
  }
  Tap("PauseScene", "BackButton");
  ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();

  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60));
  bot->SetEnabled(false);
  Seconds(1);
  Tap("GameHud", "PauseButton");
  ASSERT_TRUE(Settle("PauseScene")) << Shown();
  for (const char* page : {"Sounds", "Languages", "GameServices"}) {
    const std::string name = std::string("PauseScene_") + page;
    Tap("PauseScene", std::string(page) + "Button");
    ASSERT_TRUE(Settle(name)) << Shown();
    PressBack();
    ASSERT_TRUE(Settle("PauseScene")) << page << ": " << Shown();
  }
  Tap("PauseScene", "ResumeButton");
  Seconds(2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowDrawing, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });
