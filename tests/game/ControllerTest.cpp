// The game controller's own rules: where quitting leads, forwarding to the mode, the tutorial's
// frame step, the full reset, and what happens with no mode at all.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "model/PlayedMoves.h"
#include "model/Grid.h"
#include "core/TimeCardSize.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using fixtures::Trace;
using engine::LogCapture;
using engine::LogLevel;
using PPS = progress::PuzzlePlayerStats;

namespace {

// A mode of any type with its own sequence, counting what the controller forwards to it.
class CountingMode : public GameMode {
 public:
  explicit CountingMode(GameModeType type) : type_(type) {
    selectedSequence = std::make_shared<model::Sequence>(20.0f, 3);
    selectedSequence->sequenceNumber = 9;
    selectedSequence->levels.push_back(pair);
  }
  GameModeType GetModeType() const override { return type_; }
  void InitGameMode(std::shared_ptr<model::Sequence>) override {}
  void OnPictureComplete() override { trace.push_back("OnPictureComplete"); }
  void OnGameComplete() override {}
  bool IsGameCompleted() const override { return false; }
  void OnPictureFailed() override { trace.push_back("OnPictureFailed"); }
  void OnGameFailed() override {}
  bool DisplayTutorial() const override { return true; }
  model::LevelShufflePair& GetCurrentLevel() override { return selectedSequence->levels[0]; }
  std::shared_ptr<model::Sequence> GetSelectedSequence() const override { return selectedSequence; }
  void OnTimeCardUsed(progress::TimeCardSize) override { trace.push_back("OnTimeCardUsed"); }
  void OnHurryUp() override { trace.push_back("OnHurryUp"); }
  void OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove&) override {
    trace.push_back("OnGridUpdate");
  }
  void OnGameSceneVisible() override { trace.push_back("OnGameSceneVisible"); }
  void AfterShuffle() override { trace.push_back("AfterShuffle"); }
  void CorrectImageShown(bool shown) override { trace.push_back(shown ? "CorrectImageShown 1" : "CorrectImageShown 0"); }
  void PlayerIsTouchingGrid(bool t) override { trace.push_back(t ? "Touching 1" : "Touching 0"); }
  GameMode& CreateNew() override {
    trace.push_back("CreateNew");
    return *this;
  }
  void OnUpdate(float dt) override { updated += dt; }

  model::LevelShufflePair pair{model::LevelNumber(1, 1), nullptr, nullptr};
  Trace trace;
  float updated = 0;

 private:
  GameModeType type_;
};

struct QuitCase {
  GameModeType type;  // NONE: no mode started
  const char* navigation;
  bool aborts;
};

class Quitting : public FlowTest, public ::testing::WithParamInterface<QuitCase> {};

}  // namespace

TEST_P(Quitting, ReturnsToTheModesMenu) {
  const QuitCase& c = GetParam();
  if (c.type != GameModeType::NONE) controller->StartMode(std::make_shared<CountingMode>(c.type));
  controller->QuitLevel();
  EXPECT_EQ(sounds.back(), "Sfx/Menu/Back Button");
  EXPECT_EQ(scenes.Last(), c.navigation);
  EXPECT_EQ(recorder->Count("SequenceAborted 9"), c.aborts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Quitting,
    ::testing::Values(QuitCase{GameModeType::NONE, "Previous ModeSelectScene", false},
                      QuitCase{GameModeType::NORMAL, "ChangeTo LevelSelectScene", true},
                      QuitCase{GameModeType::TUTORIAL, "ChangeTo LevelSelectScene", true},
                      QuitCase{GameModeType::SURVIVAL, "ChangeTo ModeSelectScene", true},
                      QuitCase{GameModeType::PRACTICE, "ChangeTo ModeSelectScene", true},
                      QuitCase{GameModeType::TWENTYMOVE, "ChangeTo MoveChallengeSelectScene", true},
                      QuitCase{GameModeType::FIFTYMOVE, "ChangeTo MoveChallengeSelectScene", true},
                      QuitCase{GameModeType::ONEHUNDRED, "ChangeTo MoveChallengeSelectScene", true}));

TEST_F(FlowTest, ForwardsTheBoardAndButtonsToTheMode) {
  auto mode = std::make_shared<CountingMode>(GameModeType::SURVIVAL);
  controller->StartMode(mode);
  EXPECT_EQ(board->built, (Trace{"1-1"}));
  controller->Broadcast<StartGameMessage>();
  model::Grid a(2), b(2);
  controller->GridUpdated(a, b, {});
  controller->UI_FingerTrigger(true);
  controller->UI_FingerTrigger(false);
  controller->CorrectImageShown(true);
  controller->LevelDisplayed();
  controller->UseTimeCard(progress::TimeCardSize::LARGE);
  controller->HurryUpTrickered();
  controller->Broadcast<PictureCompletedMessage>();
  controller->Broadcast<TimeUpMessage>();
  controller->RestartSequence();
  EXPECT_EQ(mode->trace, (Trace{"AfterShuffle", "OnGridUpdate", "Touching 1", "Touching 0", "CorrectImageShown 1",
                                "OnGameSceneVisible", "OnTimeCardUsed", "OnHurryUp", "OnPictureComplete",
                                "OnPictureFailed", "CreateNew"}));
  EXPECT_EQ(recorder->Count("StartSequence 9"), 2);  // the restart started it again
  EXPECT_TRUE(controller->NeedToDisplayTutorial());
  EXPECT_EQ(controller->GetCurrentSequence(), mode->GetSelectedSequence());
}

TEST_F(FlowTest, OnlyTheTutorialGetsAFrameStep) {
  auto tutorial = std::make_shared<CountingMode>(GameModeType::TUTORIAL);
  controller->StartMode(tutorial);
  Frames(0.5);
  EXPECT_NEAR(tutorial->updated, 0.5f, 1e-3);
  auto normal = std::make_shared<CountingMode>(GameModeType::NORMAL);
  controller->StartMode(normal);
  Frames(0.5);
  EXPECT_FLOAT_EQ(normal->updated, 0.0f);
}

TEST_F(FlowTest, WithoutAModeForwardingDoesNothingButWarn) {
  LogCapture log;
  model::Grid a(2), b(2);
  controller->GridUpdated(a, b, {});
  controller->Broadcast<StartGameMessage>();
  controller->Broadcast<PictureCompletedMessage>();
  controller->RestartSequence();
  EXPECT_FALSE(controller->NeedToDisplayTutorial());
  EXPECT_EQ(controller->GetCurrentSequence(), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "No game mode is running; GridUpdated does nothing"));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "No game mode is running; RestartSequence does nothing"));
}

TEST_F(FlowTest, TimeUpPlaysTheLoseSoundThenTellsTheMode) {
  auto mode = std::make_shared<CountingMode>(GameModeType::PRACTICE);
  controller->StartMode(mode);
  audio.onPost = [&](std::string_view name) { mode->trace.emplace_back(name); };
  controller->Broadcast<TimeUpMessage>();
  EXPECT_EQ(mode->trace, (Trace{"Sfx/Game/Level/Time Out", "OnPictureFailed"}));
}

TEST_F(FlowTest, ResetAllLeavesOnlyTheStartingCards) {
  PPS::GiveLootBoxes({progress::LootBoxType::EXPENSIVE});
  PPS::sequenceUnlockState.Set(std::string("zirozoplayer.sequence.unlocked.4"), 1);
  prefs.SetString("music.toggled.on", "OFF");
  controller->UI_ResetButton();
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelSelectScene");
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.expensive.chest.count"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.expensive.chest.count.total"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.unlocked.4"));
  EXPECT_FALSE(prefs.HasKey("music.toggled.on"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.start.first.time", 0), 1);
  for (progress::TimeCardSize size : progress::ALL_TIME_CARD_SIZES) EXPECT_EQ(PPS::GetTimeCardCount(size).Get(), 1);
}

// The completed scene's way back leads to the menu the game was started from.
TEST_F(FlowTest, TheLevelCompletedBackButtonLeadsToTheMenuOfTheMode) {
  struct Case {
    GameModeType type;  // NONE: no mode started
    const char* navigation;
  };
  for (const Case& c : {Case{GameModeType::NONE, "RootChangeTo LevelSelectScene"},
                        Case{GameModeType::NORMAL, "RootChangeTo LevelSelectScene"},
                        Case{GameModeType::TUTORIAL, "RootChangeTo LevelSelectScene"},
                        Case{GameModeType::SURVIVAL, "RootChangeTo ModeSelectScene"},
                        Case{GameModeType::PRACTICE, "RootChangeTo ModeSelectScene"},
                        Case{GameModeType::TWENTYMOVE, "RootChangeTo MoveChallengeSelectScene"},
                        Case{GameModeType::ONEHUNDRED, "RootChangeTo MoveChallengeSelectScene"}}) {
    SCOPED_TRACE(std::string(GameModeTypeName(c.type)));
    if (c.type != GameModeType::NONE) controller->StartMode(std::make_shared<CountingMode>(c.type));
    controller->UI_LevelCompleted_BackToMenu();
    EXPECT_EQ(scenes.Last(), c.navigation);
  }
}

TEST_F(FlowTest, TheLootCheat) {
  controller->CheatDisplayOpenLootBoxScene();
  EXPECT_EQ(scenes.Last(), "RootChangeTo LootBoxOpenScene2");
  for (progress::TimeCardSize size : progress::ALL_TIME_CARD_SIZES) EXPECT_EQ(PPS::GetTimeCardCount(size).Get(), 0);
  EXPECT_EQ(PPS::cheapChestCount.Get(), 1);
  EXPECT_EQ(PPS::normalChestCount.Get(), 1);
  EXPECT_EQ(PPS::expensiveChestCount.Get(), 1);
}

TEST_F(FlowTest, TheLevelEditorModeIsKeptButNotStarted) {
  auto editor = std::make_shared<CountingMode>(GameModeType::SURVIVAL);
  controller->DisplayLevelEditor(editor);
  EXPECT_EQ(controller->GetModeType(), GameModeType::SURVIVAL);
  EXPECT_EQ(recorder->Count("StartSequence 9"), 0);
}
