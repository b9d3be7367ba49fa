// The clock and the move budget: their texts, warnings, running out once, and endless clocks.
#include <gtest/gtest.h>

#include <limits>

#include "FlowTestSupport.h"
#include "game/Counter.h"
#include "tests/support/game/StubGameMode.h"
#include "core/PlayMessages.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;

namespace {

struct ClockTextCase {
  float time, bonus, spent;
  const char* text;
};

class ClockText : public ::testing::TestWithParam<ClockTextCase> {};

// A mode that only carries a sequence, as the survival, practice and move-challenge modes do.
std::shared_ptr<testsupport::StubGameMode> CarrierMode(GameModeType type, float seconds, int moves) {
  auto sequence = std::make_shared<model::Sequence>(seconds, moves);
  sequence->levels.push_back({model::LevelNumber(1, 1), nullptr, nullptr});
  return std::make_shared<testsupport::StubGameMode>(type, sequence);
}

}  // namespace

TEST_P(ClockText, ShowsWholeSecondsLeft) {
  const ClockTextCase& c = GetParam();
  model::Sequence s(c.time, 10);
  s.SetBonusTime(c.bonus);
  s.timeSpend = c.spent;
  EXPECT_EQ(SecondCounter(s).ToString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockText,
                         ::testing::Values(ClockTextCase{12.9f, 0, 0, "12"}, ClockTextCase{30, 0, 29.1f, "0"},
                                           ClockTextCase{30, 10, 45, "0"}, ClockTextCase{30, 5, 0, "35"},
                                           ClockTextCase{std::numeric_limits<float>::infinity(), 0, 3, "--"}));

TEST(CounterWarnings, FireBelowEachWholeSecondOfTheLastFive) {
  model::Sequence s(10, 10);
  SecondCounter clock(s);
  clock.SetEnabled(true);
  std::vector<int> fired;
  for (int frame = 0; frame < 600; ++frame) {
    clock.OnUpdate(1.0f / 60);
    if (clock.NeedToPlayHurryUp()) {
      clock.OnPlayHurryUp();
      fired.push_back(clock.lastAlarmSecond + 1);  // the sound's argument
    }
  }
  EXPECT_EQ(fired, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(clock.IsCounterDone());
  clock.SetEnabled(false);
  EXPECT_FALSE(clock.IsCounterDone());  // a stopped clock never runs out
}

TEST(CounterMoves, CountsTheSequencesMovesLeft) {
  model::Sequence s(0, 20);
  MoveCounter moves(s);
  s.userMoves = 7;
  EXPECT_EQ(moves.ToString(), "13");
  EXPECT_FLOAT_EQ(moves.GetValue(), 13);
  EXPECT_FALSE(moves.NeedToPlayHurryUp());
  moves.OnUpdate(5.0f);
  EXPECT_EQ(s.userMoves, 7);
  s.userMoves = 25;
  EXPECT_EQ(moves.ToString(), "0");
  EXPECT_FALSE(moves.IsCounterDone());
  moves.SetEnabled(true);
  EXPECT_TRUE(moves.IsCounterDone());
}

TEST_F(FlowTest, AMoveChallengeUsingItsLastMoveTimesUpOnce) {
  auto mode = CarrierMode(GameModeType::TWENTYMOVE, 0.0f, 20);
  controller->StartMode(mode);
  ASSERT_NE(dynamic_cast<MoveCounter*>(counter->counter()), nullptr);
  EXPECT_EQ(clockText->text, "20");
  controller->Broadcast<StartGameMessage>();
  Frames(1.0);
  EXPECT_EQ(recorder->Count("TimeUp"), 0);
  mode->GetSelectedSequence()->userMoves = 20;
  Frames(1.0);
  EXPECT_EQ(recorder->Count("TimeUp"), 1);
  EXPECT_EQ(clockText->text, "0");
}

TEST_F(FlowTest, AnEndlessClockShowsDashesAndNeverRunsOut) {
  auto mode = CarrierMode(GameModeType::PRACTICE, std::numeric_limits<float>::infinity(), 0);
  controller->StartMode(mode);
  ASSERT_NE(dynamic_cast<SecondCounter*>(counter->counter()), nullptr);
  controller->Broadcast<StartGameMessage>();
  Frames(3.0);
  EXPECT_EQ(clockText->text, "--");
  EXPECT_EQ(recorder->Count("TimeUp"), 0);
  EXPECT_EQ(platform.Vibrations(), 0);
}

TEST_F(FlowTest, ASurvivalClockShowsItsTimeAndWaitsForTheBoard) {
  auto mode = CarrierMode(GameModeType::SURVIVAL, 120.0f, 0);
  controller->StartMode(mode);
  Frames(2.0);
  EXPECT_EQ(clockText->text, "120");
  controller->Broadcast<StartGameMessage>();
  Frames(1.5);
  EXPECT_EQ(clockText->text, "118");
}

TEST_F(FlowTest, AbortingOrEndingStopsTheClock) {
  StartSequence(1);
  controller->Broadcast<StartGameMessage>();
  Frames(1.0);
  controller->QuitLevel();
  const float left = sequence->GetTime();
  Frames(1.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), left);
  controller->Broadcast<PauseGameMessage>(false);  // resuming after the abort: the picture is over
  Frames(1.0);
  EXPECT_FLOAT_EQ(sequence->GetTime(), left);
}

TEST_F(FlowTest, TheBackgroundEffectSpeedsUpAsTimeRunsShort) {
  float handed = -1;
  counter->setBackgroundTimeMult = [&handed](float t) { handed = t; };
  StartSequence(1);
  for (int i = 0; i < 20; ++i) counter->UpdatePlasmaSpeed(30);  // counter off: towards 1
  EXPECT_NEAR(counter->currentSpeed, 1.0f, 1e-4);
  controller->Broadcast<StartGameMessage>();
  for (int i = 0; i < 40; ++i) counter->UpdatePlasmaSpeed(0);  // running, no time left: towards 4, 0.1 a step
  EXPECT_NEAR(counter->currentSpeed, 4.0f, 1e-4);
  counter->UpdatePlasmaSpeed(10);  // target 2: one step down
  EXPECT_NEAR(counter->currentSpeed, 3.9f, 1e-4);
  EXPECT_GT(handed, 0.0f);
  EXPECT_FLOAT_EQ(handed, counter->additionalTime);
}
