// Survival and practice on the headless flow: the survival clock, its harder pictures, its boxes
// and its best run; practice's endless clock and its count of solved pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "FlowTestSupport.h"
#include "engine/Resources.h"
#include "game/PracticeGameMode.h"
#include "game/SurvivalGameMode.h"
#include "tests/support/CrashInjection.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using progress::LootBoxType;
using PPS = progress::PuzzlePlayerStats;
using Boxes = std::vector<LootBoxType>;

namespace {

constexpr LootBoxType W = LootBoxType::CHEAP, S = LootBoxType::NORMAL, G = LootBoxType::EXPENSIVE;

TEST(SurvivalRules, DifficultyRisesWithThePicturesSolved) {
  const std::pair<int, int> cases[] = {{0, 1},  {1, 1},  {2, 2},  {3, 2},  {4, 3},  {6, 3},  {7, 4},
                                       {9, 4},  {10, 5}, {13, 5}, {14, 6}, {17, 6}, {18, 7}, {21, 7},
                                       {22, 8}, {25, 8}, {26, 9}, {31, 9}, {32, 10}, {39, 10}, {40, 11}, {800, 106}};
  for (auto [passed, difficulty] : cases) EXPECT_EQ(SurvivalGameMode::GetDifficulty(passed), difficulty) << passed;
}

TEST(SurvivalRules, BoxesAreTheWholeSetForThePicturesSolved) {
  const std::pair<int, Boxes> cases[] = {
      {0, {}},           {2, {}},           {3, {W}},          {5, {W}},          {6, {S}},
      {8, {S}},          {9, {G}},          {11, {G}},         {12, {G, W}},      {13, {G, W}},
      {15, {G, S}},      {18, {G, G}},      {21, {G, G, W}},   {24, {G, G, S}},   {27, {G, G, G}},
      {30, {G, G, G, W}}, {33, {G, G, G, S}}, {35, {G, G, G, S}}, {36, {G, G, G, G}}, {500, {G, G, G, G}}};
  for (const auto& [passed, boxes] : cases) EXPECT_EQ(SurvivalGameMode::GetReward(passed), boxes) << passed;
}

// The flow fixture with a challenge list of its three pictures and one that is not loaded.
class ModesTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    namespace fs = std::filesystem;
    assets = fs::temp_directory_path() / ("mavrel-survival-" + std::to_string(getpid()));
    fs::create_directories(assets / "Survival");
    std::ofstream(assets / "Survival" / "challenges.txt") << "level-3,level-1,level-2,level-77";
    engine::Resources::SetRoot(assets.string());
  }
  void TearDown() override {
    FlowTest::TearDown();
    std::filesystem::remove_all(assets);
  }
  // What the mode menu's card does: construct, initialise, new game, start.
  template <class Mode>
  std::shared_ptr<Mode> StartNew() {
    auto mode = std::make_shared<Mode>();
    mode->InitGameMode(nullptr);
    mode->CreateNew();
    controller->StartMode(mode);
    sequence = mode->GetSelectedSequence();
    return mode;
  }
  std::filesystem::path assets;
};

TEST_F(ModesTest, ASurvivalRunAddsTimePerPictureAndEndsWithItsBoxesWhenTheClockRunsOut) {
  engine::LogCapture log;
  scenes.calls.clear();
  auto mode = StartNew<SurvivalGameMode>();
  EXPECT_EQ(std::count(scenes.calls.begin(), scenes.calls.end(), "EnableTimeCardButtons 1"), 0) << "no time cards";
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "\"level-77\" names no picture"));
  EXPECT_EQ(std::multiset<int>(mode->AvailableLevels().begin(), mode->AvailableLevels().end()),
            (std::multiset<int>{1, 2, 3}));
  EXPECT_EQ(controller->GetModeType(), GameModeType::SURVIVAL);
  Frames(1.0);
  EXPECT_EQ(clockText->text, "120") << "the clock waits for the shuffle";

  for (int i = 0; i < 4; ++i) SolvePicture(2.0);
  EXPECT_EQ(mode->getPicturesPassed(), 4);
  EXPECT_NEAR(sequence->GetTime(), 120 + 40 - 8, 1e-2);
  EXPECT_EQ(mode->GetReward(), (Boxes{W}));
  ASSERT_EQ(board->built.size(), 5u);
  EXPECT_EQ(board->built[4], std::to_string(mode->AvailableLevels()[4 % 3]) + "-3") << "the fifth picture is harder";
  EXPECT_TRUE(recorder->trace.size() == 1) << "nothing ends while the clock runs";

  controller->Broadcast<StartGameMessage>();
  Frames(153.0);
  EXPECT_EQ(recorder->Count("TimeUp"), 1);
  ASSERT_EQ(scorePanel->boxes.size(), 1u);
  EXPECT_EQ(scorePanel->boxes[0], (Boxes{W}));
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelCompletedScene");
  EXPECT_EQ(prefs.GetInt("zirozoplayer.survival.best.score"), 4);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count"), 1);
  EXPECT_TRUE(mode->NewBest());
  EXPECT_EQ(mode->PreviousBest(), 0);

  // A shorter run keeps the record; restarting plays a new run from its start. A picture counts at
  // the move that solves it.
  controller->RestartSequence();
  EXPECT_EQ(mode->getPicturesPassed(), 0);
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), 120.0f);
  controller->Broadcast<StartGameMessage>();
  controller->Broadcast<LevelCompletedMessage>();
  EXPECT_EQ(mode->getPicturesPassed(), 1);
  controller->Broadcast<PictureCompletedMessage>();
  EXPECT_EQ(mode->getPicturesPassed(), 1) << "and once";
  controller->Broadcast<StartGameMessage>();
  Frames(131.0);
  EXPECT_EQ(scorePanel->boxes.size(), 2u);
  EXPECT_EQ(scorePanel->boxes[1], Boxes{});
  EXPECT_EQ(prefs.GetInt("zirozoplayer.survival.best.score"), 4);
  EXPECT_FALSE(mode->NewBest());
  EXPECT_EQ(mode->PreviousBest(), 4);
}

TEST_F(ModesTest, AfterTheWholeListTheRunStartsItAgainInItsOwnOrder) {
  auto mode = StartNew<SurvivalGameMode>();
  const std::vector<int> order = mode->AvailableLevels();
  for (int i = 0; i < 7; ++i) SolvePicture(0.5);
  ASSERT_EQ(board->built.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    const int difficulty = SurvivalGameMode::GetDifficulty(static_cast<int>(k));
    EXPECT_EQ(board->built[k], std::to_string(order[k % 3]) + "-" + std::to_string(difficulty)) << k;
  }
  // Each run draws its own order: over a few runs more than one order comes up.
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 12; ++run) orders.insert(StartNew<SurvivalGameMode>()->AvailableLevels());
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(ModesTest, TheEndOfASurvivalRunIsWrittenAllOrNothing) {
  StartNew<SurvivalGameMode>();
  for (int i = 0; i < 6; ++i) SolvePicture(0.5);
  controller->Broadcast<StartGameMessage>();
  testsupport::CrashInjectionReport report = testsupport::InjectCrashes(
      [] { PPS::survivalBestScore.Set(2); }, [&] { controller->Broadcast<TimeUpMessage>(); });
  testsupport::ExpectAllOrNothing(report);
  EXPECT_TRUE(report.after.contains("zirozoplayer.normal.chest.count"));
  EXPECT_NE(report.after.at("zirozoplayer.survival.best.score"), report.before.at("zirozoplayer.survival.best.score"));
}

TEST_F(ModesTest, PracticeHasNoClockAndEachSolvedPictureIsCountedAtItsSolveOnTheWayBackToTheModeMenu) {
  PPS::practicePicturesSolved.Set(4);
  scenes.calls.clear();
  auto mode = StartNew<PracticeGameMode>();
  EXPECT_EQ(board->built, (fixtures::Trace{"1-1"}));
  controller->Broadcast<StartGameMessage>();
  Frames(300.0);
  EXPECT_EQ(clockText->text, "--");
  EXPECT_EQ(recorder->Count("TimeUp"), 0);
  controller->Broadcast<LevelCompletedMessage>();
  EXPECT_EQ(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 5) << "counted at the solving move";
  controller->Broadcast<PictureCompletedMessage>();
  EXPECT_EQ(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 5) << "and once";
  EXPECT_EQ(scenes.Last(), "RootChangeTo ModeSelectScene");
  EXPECT_TRUE(scorePanel->boxes.empty());
  EXPECT_EQ(board->built.size(), 1u) << "no next picture";
}

}  // namespace
