// The normal mode end to end on a headless scene: pictures solved one by one against the clock,
// completion with its box, marks and unlock; cooldowns per sequence and variant; the clock running
// out and the restart; pausing, time cards and the hurry-up warnings.
#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>

#include "tests/support/KilledChild.h"
#include "FlowTestSupport.h"
#include "progress/CoolDown.h"
#include "progress/TimeCards.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/TimeCardMessages.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using fixtures::Trace;
using progress::CoolDown;
using progress::LootBoxType;
using progress::TimeCardSize;
using PPS = progress::PuzzlePlayerStats;
using Boxes = std::vector<LootBoxType>;

TEST_F(FlowTest, StartUpGivesTheFirstCardsAndShowsTheSplash) {
  EXPECT_EQ(scenes.calls, (Trace{"RootChangeTo StartSplashScene"}));
  EXPECT_EQ(sounds, (Trace{"Music/1/Play All", "Music/Pause/Play"}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.start.first.time", 0), 1);
  for (const char* size : {"small", "medium", "large"})
    EXPECT_EQ(prefs.GetInt(std::string("zirozoplayer.bonuscard.time.") + size + ".count", 0), 1) << size;
  EXPECT_EQ(controller->GetModeType(), GameModeType::NONE);
  EXPECT_EQ(clockText->text, "0");
}

TEST_F(FlowTest, ASequenceIsPlayedPictureByPictureAndItsCompletionIsRecorded) {
  scenes.calls.clear();
  StartSequence(1);
  EXPECT_EQ(scenes.calls, (Trace{"EnableTimeCardButtons 1", "ActivateShapeCounter 0"}));
  EXPECT_EQ(recorder->trace, (Trace{"StartSequence 1"}));
  EXPECT_EQ(board->built, (Trace{"1-1"}));
  EXPECT_EQ(board->hadShuffle, (std::vector<bool>{true}));
  EXPECT_EQ(controller->GetModeType(), GameModeType::NORMAL);

  Frames(2.0);  // the start animation: the clock does not run yet
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30.0f);
  EXPECT_EQ(clockText->text, "30");

  controller->Broadcast<StartGameMessage>();
  Frames(1.5);
  EXPECT_NEAR(sequence->GetTime(), 28.5f, 1e-3);
  EXPECT_EQ(clockText->text, "28");
  controller->Broadcast<LevelCompletedMessage>();
  Frames(1.0);
  EXPECT_NEAR(sequence->GetTime(), 28.5f, 1e-3);  // stopped while the picture's animation runs
  controller->Broadcast<PictureCompletedMessage>();
  EXPECT_NEAR(sequence->GetTime(), 30.5f, 1e-3);  // 2 seconds for the solved picture
  EXPECT_EQ(sequence->currentState, 1);
  EXPECT_EQ(board->built, (Trace{"1-1", "2-1"}));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1"));

  SolvePicture(1.0);
  EXPECT_NEAR(sequence->GetTime(), 31.5f, 1e-3);
  EXPECT_EQ(board->built, (Trace{"1-1", "2-1", "3-1"}));

  SolvePicture(1.0);  // the last picture: no time added, the sequence completes
  EXPECT_NEAR(sequence->GetTime(), 30.5f, 1e-3);
  EXPECT_EQ(board->built.size(), 3u);
  EXPECT_EQ(recorder->trace, (Trace{"StartSequence 1", "UnlockSequence 2", "SequenceCompleted 1"}));
  EXPECT_EQ(scorePanel->boxes, (std::vector<Boxes>{{LootBoxType::NORMAL}}));
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelCompletedScene");
  EXPECT_EQ(platform.Achievements(), (Trace{"PASS_TIME_CHALLENGE_LEVEL"}));

  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.1", 0), 1);
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.hard.completed.1"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.unlocked.2", 0), 1);
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.unlocked.3"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count", 0), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total", 0), 1);
  EXPECT_EQ(prefs.GetString("zirozoplayer.sequence.reward.cooldown.1", ""),
            CoolDown::AssignCoolDown(engine::Clock::Now()).ToString());
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.hard.reward.cooldown.1"));
}

// The move that solves the last picture writes the completion; the animation after it only shows
// it, and nothing is credited twice.
TEST_F(FlowTest, TheCompletionIsWrittenAtTheSolvingMoveAndOnlyShownAfterTheAnimation) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "normal");
    StartSequence(3, hard);
    SolvePicture(1.0);
    controller->Broadcast<StartGameMessage>();
    Frames(1.0);
    const int completions = recorder->Count("SequenceCompleted 3");
    controller->Broadcast<LevelCompletedMessage>();  // the solving move
    const std::string variant = hard ? "hard." : "";
    EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence." + variant + "completed.3", 0), 1);
    EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.unlocked.3", 0), 1);
    const char* box = hard ? "zirozoplayer.expensive.chest.count" : "zirozoplayer.normal.chest.count";
    EXPECT_EQ(prefs.GetInt(box, 0), 1);
    EXPECT_TRUE(prefs.HasKey("zirozoplayer.sequence." + variant + "reward.cooldown.3"));
    EXPECT_EQ(recorder->Count("SequenceCompleted 3"), completions) << "not shown before the animation";
    Frames(0.8);
    controller->Broadcast<PictureCompletedMessage>();
    EXPECT_EQ(recorder->Count("SequenceCompleted 3"), completions + 1);
    EXPECT_EQ(scorePanel->boxes.back(), (Boxes{hard ? LootBoxType::EXPENSIVE : LootBoxType::NORMAL}));
    EXPECT_EQ(prefs.GetInt(box, 0), 1) << "credited once";
  }
}

TEST_F(FlowTest, RewardCoolDownsArePerSequenceAndVariantAndEndAfterSixHours) {
  CompleteSequence(1);
  EXPECT_EQ(scorePanel->boxes.back(), (Boxes{LootBoxType::NORMAL}));
  const std::string firstEnd = prefs.GetString("zirozoplayer.sequence.reward.cooldown.1", "");

  engine::Clock::Advance(5 * 3600);
  CompleteSequence(1);  // within six hours: no box, no new cooldown, no second unlock message
  EXPECT_EQ(scorePanel->boxes.back(), (Boxes{LootBoxType::NONE}));
  EXPECT_EQ(scorePanel->coolingDownUntil, engine::DateTime::Parse(firstEnd)) << "the panel is told until when";
  EXPECT_EQ(prefs.GetString("zirozoplayer.sequence.reward.cooldown.1", ""), firstEnd);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count", 0), 1);
  EXPECT_EQ(recorder->Count("UnlockSequence 2"), 1);

  CompleteSequence(1, true);  // the hard variant's cooldown is its own
  EXPECT_EQ(scorePanel->boxes.back(), (Boxes{LootBoxType::EXPENSIVE}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.expensive.chest.count", 0), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.hard.completed.1", 0), 1);
  EXPECT_TRUE(prefs.HasKey("zirozoplayer.sequence.hard.reward.cooldown.1"));

  CompleteSequence(2);  // so is every other sequence's
  EXPECT_EQ(scorePanel->boxes.back(), (Boxes{LootBoxType::CHEAP}));

  engine::Clock::Advance(3600);  // six hours after the first completion
  CompleteSequence(1);
  EXPECT_EQ(scorePanel->boxes.back(), (Boxes{LootBoxType::NORMAL}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count", 0), 2);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total", 0), 2);
  EXPECT_GT(prefs.GetString("zirozoplayer.sequence.reward.cooldown.1", ""), firstEnd);
}

struct BoxCase {
  bool downgrade, hard;
  LootBoxType box;
};

class BoxType : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxType, DependsOnTheDowngradeFlagAndHardPlay) {
  model::Sequence s(30, 10);
  s.lootDownGrade = GetParam().downgrade;
  s.SetIsHard(GetParam().hard);
  EXPECT_EQ(NormalGameMode::ResolveLootBoxType(s), GetParam().box);
  const engine::DateTime now = fixtures::NOON;
  EXPECT_EQ(NormalGameMode::ResolveLoot(false, false, s, now, now), Boxes{GetParam().box});
  EXPECT_EQ(NormalGameMode::ResolveLoot(true, true, s, now.AddSeconds(1), now), Boxes{LootBoxType::NONE});
}

INSTANTIATE_TEST_SUITE_P(Table, BoxType,
                         ::testing::Values(BoxCase{false, false, LootBoxType::NORMAL},
                                           BoxCase{false, true, LootBoxType::EXPENSIVE},
                                           BoxCase{true, false, LootBoxType::CHEAP},
                                           BoxCase{true, true, LootBoxType::NORMAL}));

TEST_F(FlowTest, TheLastSequenceUnlocksItselfAndTheAllSequencesAchievement) {
  CompleteSequence(3);
  EXPECT_EQ(recorder->Count("UnlockSequence 3"), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.unlocked.3", 0), 1);
  EXPECT_EQ(platform.Achievements(), (Trace{"PASS_TIME_CHALLENGE_LEVEL", "PASS_ALL_TIME_CHALLENGES"}));
  CompleteSequence(2);  // its successor is the last one, already unlocked: no message
  EXPECT_EQ(recorder->Count("UnlockSequence 3"), 1);
}

// The all-sequences achievement comes with the last sequence, not with the one before it.
TEST_F(FlowTest, OnlyTheLastSequenceGivesTheAllSequencesAchievement) {
  for (int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
        CompleteSequence(number);
    const bool given = platform.Unlocked("PASS_ALL_TIME_CHALLENGES");
    EXPECT_EQ(given, number == 3);
  }
}

TEST_F(FlowTest, HurryUpWarningsAndALastSecondFinish) {
  StartSequence(2);
  controller->Broadcast<StartGameMessage>();
  Frames(24.5);  // 5.5 left: the first warning
  EXPECT_EQ(platform.Vibrations(), 1);
  EXPECT_EQ(pulse->CurrentState(), TimeCounter::TIME_OUT_STATE);
  Frames(5.0);  // 0.5 left: warnings at 5.x, 4.x, 3.x, 2.x, 1.x and 0.x
  EXPECT_EQ(platform.Vibrations(), 6);
  EXPECT_EQ(SoundsStartingWith("Sfx/Game/Level/Time Sec"),
            (Trace{"Sfx/Game/Level/Time Sec 5", "Sfx/Game/Level/Time Sec 5", "Sfx/Game/Level/Time Sec 4",
                   "Sfx/Game/Level/Time Sec 3", "Sfx/Game/Level/Time Sec 2", "Sfx/Game/Level/Time Sec 1"}));
  EXPECT_EQ(clockText->text, "0");  // still playable
  controller->Broadcast<LevelCompletedMessage>();
  controller->Broadcast<PictureCompletedMessage>();
  EXPECT_EQ(recorder->Count("SequenceCompleted 2"), 1);
  EXPECT_EQ(platform.Achievements(),
            (Trace{"PASS_TIME_CHALLENGE_LEVEL", "PASS_LEVEL_ON_LAST_SECOND"}));
}

TEST_F(FlowTest, TheClockRunningOutFailsTheSequenceAndItRestartsFromTheStart) {
  StartSequence(1);
  SolvePicture(10.0);  // picture 0 solved, 22 s left
  controller->Broadcast<StartGameMessage>();
  Frames(23.0);
  // The controller hears time-up first and fails the sequence from inside that delivery.
  EXPECT_EQ(recorder->trace, (Trace{"StartSequence 1", "SequenceFailed 1", "TimeUp"}));
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelFailedScene");
  EXPECT_EQ(SoundsStartingWith("Sfx/Game/Level/Time Out"), (Trace{"Sfx/Game/Level/Time Out"}));
  EXPECT_FALSE(Globals::touchEnabled);
  EXPECT_EQ(platform.Vibrations(), 6);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 0.0f);
  Frames(2.0);  // the counter is off: time-up goes out once
  EXPECT_EQ(recorder->Count("TimeUp"), 1);
  // Nothing of a failed sequence is kept.
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.unlocked.2"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.reward.cooldown.1"));
  EXPECT_TRUE(scorePanel->boxes.empty());

  controller->UI_LevelFailed_RestartButton();
  EXPECT_EQ(recorder->trace.back(), "StartSequence 1");
  EXPECT_EQ(board->built, (Trace{"1-1", "2-1", "1-1"}));
  EXPECT_EQ(sequence->currentState, 0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30.0f);
  EXPECT_EQ(clockText->text, "30");
  Frames(1.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30.0f);  // a new clock, stopped until the board is ready
  controller->Broadcast<StartGameMessage>();
  Frames(1.0);
  EXPECT_NEAR(sequence->GetTime(), 29.0f, 1e-3);

  // The failed scene's menu button instead: the game ends, the menu selects the sequence.
  controller->UI_LevelFailed_MenuButton();
  EXPECT_EQ(recorder->trace.back(), "EndGame");
  EXPECT_EQ(scenes.calls[scenes.calls.size() - 2], "SetSelectedSequence 1");
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelSelectScene");
  const float stopped = sequence->GetTime();
  Frames(1.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), stopped);
}

TEST_F(FlowTest, APauseDuringTheStartAnimationHoldsTheClockWhenPlayBegins) {
  StartSequence(1);
  controller->ShowPauseMenu();
  EXPECT_EQ(scenes.Last(), "ChangeTo PauseScene");
  EXPECT_TRUE(controller->paused);
  controller->Broadcast<StartGameMessage>();
  EXPECT_EQ(recorder->trace, (Trace{"StartSequence 1", "Pause", "Pause"}));
  Frames(2.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30.0f);
  controller->ResumeGame();
  EXPECT_EQ(scenes.Last(), "Previous GameRootScene");
  EXPECT_FALSE(controller->paused);
  Frames(1.0);
  EXPECT_NEAR(sequence->GetTime(), 29.0f, 1e-3);
}

TEST_F(FlowTest, ResumingBeforePlayBeginsLeavesTheClockStopped) {
  StartSequence(1);
  controller->ShowPauseMenu();
  controller->ResumeGame();
  Frames(1.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30.0f);
}

TEST_F(FlowTest, ATimeCardAddsItsSecondsAndStartsTheWarningsOver) {
  StartSequence(1);
  controller->Broadcast<StartGameMessage>();
  Frames(26.6);  // 3.4 left: warnings at 5.x, 4.x and 3.x
  EXPECT_EQ(platform.Vibrations(), 3);

  controller->UseTimeCard(TimeCardSize::SMALL);  // the in-game button: the card is spent...
  EXPECT_EQ(PPS::GetTimeCardCount(TimeCardSize::SMALL).Get(), 0);
  EXPECT_EQ(PPS::GetTimeCardCount(TimeCardSize::SMALL).GetTotal(), 0);
  EXPECT_EQ(sounds.back(), "Sfx/Game/Level/Use Card");
  controller->Broadcast<ActivateTimeBonusMessage>(progress::TimeCards::GetTimeBonus(TimeCardSize::SMALL));
  EXPECT_FLOAT_EQ(sequence->BonusTime(), 5.0f);  // ...and the clock adds its seconds
  EXPECT_NEAR(sequence->GetTime(), 8.4f, 1e-3);
  EXPECT_EQ(pulse->CurrentState(), TimeCounter::TIME_OUT_REST_STATE);  // more than 5 s: the pulse rests

  Frames(2.0);  // 6.4 left: no warning yet
  EXPECT_EQ(platform.Vibrations(), 3);
  Frames(0.5);  // 5.9 left: the warnings start over
  EXPECT_EQ(platform.Vibrations(), 4);

  Frames(1.0);  // 4.9 left
  EXPECT_EQ(platform.Vibrations(), 5);
  controller->Broadcast<ActivateTimeBonusMessage>(progress::TimeBonus(TimeCardSize::SMALL, 0.0f));
  EXPECT_EQ(pulse->CurrentState(), TimeCounter::TIME_OUT_STATE);  // 5 s or less: the pulse goes on
}

// A completed sequence survives the process being killed right after it.
TEST(FlowOnFile, ACompletedSequenceSurvivesAKill) {
  const std::string path = (std::filesystem::temp_directory_path() / "mavrel-flow-kill.db").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);

  class CompleteOnFile : public FlowTest {
   public:
    void TestBody() override {}
    void Run(const std::string& file) {
      SetUp();
      engine::Prefs store(file);
      engine::Prefs::SetCurrent(&store);
      PPS::GiveInitialBoosts();
      CompleteSequence(1);
    }
  };

  ASSERT_TRUE(testsupport::RunThenGetKilled([&] {
    CompleteOnFile flow;
    flow.Run(path);
    return true;
  }));

  engine::Prefs after(path);
  EXPECT_EQ(after.GetInt("zirozoplayer.sequence.completed.1", 0), 1);
  EXPECT_EQ(after.GetInt("zirozoplayer.sequence.unlocked.2", 0), 1);
  EXPECT_EQ(after.GetInt("zirozoplayer.normal.chest.count", 0), 1);
  EXPECT_EQ(after.GetInt("zirozoplayer.bonuscard.time.small.count", 0), 1);
  EXPECT_FALSE(after.GetString("zirozoplayer.sequence.reward.cooldown.1", "").empty());
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
