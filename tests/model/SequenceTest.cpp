// The sequence object: clock and move arithmetic, hard mode, reset and text form.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/Sequence.h"
#include "model/SequenceCompletion.h"

using namespace mavrel;
using namespace mavrel::model;

TEST(Sequence, StartsWithItsLimits) {
  Sequence sequence(30, 10);
  EXPECT_FLOAT_EQ(sequence.initialTime, 30);
  EXPECT_FLOAT_EQ(sequence.time, 30);
  EXPECT_EQ(sequence.maxMoves, 10);
  EXPECT_TRUE(sequence.levels.empty());
  EXPECT_EQ(sequence.sequenceNumber, 0);
  EXPECT_EQ(sequence.userMoves, 0);
  EXPECT_FLOAT_EQ(sequence.timeSpend, 0);
  EXPECT_FALSE(sequence.lootDownGrade);
  EXPECT_FLOAT_EQ(sequence.BonusTime(), 0);
  EXPECT_EQ(sequence.currentState, 0);
  EXPECT_FALSE(sequence.IsHard());
  EXPECT_FLOAT_EQ(sequence.GetTime(), 30);
  EXPECT_EQ(sequence.GetMovesLeft(), 10);
}

TEST(Sequence, RemainingTimeCountsBonusAndNeverGoesBelowZero) {
  Sequence sequence(30, 10);
  sequence.SpendTime(12.5f);
  sequence.SetBonusTime(5);
  EXPECT_FLOAT_EQ(sequence.GetTime(), 22.5f);
  EXPECT_FLOAT_EQ(sequence.TimeSpent(), 12.5f);
  sequence.SpendTime(40);
  EXPECT_FLOAT_EQ(sequence.GetTime(), 0);
  EXPECT_FLOAT_EQ(sequence.TimeSpent(), 52.5f);
}

TEST(Sequence, MovesLeftNeverGoBelowZero) {
  Sequence sequence(30, 10);
  sequence.userMoves = 4;
  EXPECT_EQ(sequence.GetMovesLeft(), 6);
  sequence.userMoves = 12;
  EXPECT_EQ(sequence.GetMovesLeft(), 0);
}

TEST(Sequence, HardModeShortensTheClockAndRaisesTheDifficulty) {
  Sequence sequence(30, 10);
  EXPECT_FLOAT_EQ(sequence.MaxTime(), 30);
  EXPECT_EQ(sequence.GetDifficultyModifier(), 0);
  sequence.SetIsHard(true);
  EXPECT_FLOAT_EQ(sequence.MaxTime(), 20);
  EXPECT_EQ(sequence.GetDifficultyModifier(), 2);
}

TEST(Sequence, ResetStateAndInitRestoreTheRun) {
  Sequence sequence(30, 10);
  sequence.levels.resize(3);
  sequence.time = 3;
  sequence.timeSpend = 9;
  sequence.userMoves = 7;
  sequence.SetBonusTime(10);
  sequence.currentState = 2;
  sequence.SetIsHard(true);
  sequence.lootDownGrade = true;
  sequence.ResetState();
  EXPECT_FLOAT_EQ(sequence.time, 30);
  EXPECT_FLOAT_EQ(sequence.timeSpend, 0);
  EXPECT_EQ(sequence.userMoves, 0);
  EXPECT_FLOAT_EQ(sequence.BonusTime(), 0);
  EXPECT_EQ(sequence.currentState, 0);
  EXPECT_TRUE(sequence.IsHard());       // chosen by the menu, not part of the run state
  EXPECT_TRUE(sequence.lootDownGrade);  // from the file
  EXPECT_EQ(sequence.levels.size(), 3u);

  sequence.time = 1;
  sequence.timeSpend = 4;
  sequence.Init();
  EXPECT_FLOAT_EQ(sequence.time, 30);
  EXPECT_FLOAT_EQ(sequence.timeSpend, 4);
}

TEST(Sequence, CurrentLevelFollowsTheState) {
  Sequence sequence(30, 10);
  sequence.levels.emplace_back(LevelNumber(12, 1), nullptr, nullptr);
  sequence.levels.emplace_back(LevelNumber(7, 2), nullptr, nullptr);
  EXPECT_EQ(sequence.GetCurrentLevel().levelNumber, LevelNumber(12, 1));
  sequence.currentState = 1;
  EXPECT_EQ(sequence.GetCurrentLevel().levelNumber, LevelNumber(7, 2));
  sequence.currentState = 2;
  EXPECT_THROW(sequence.GetCurrentLevel(), std::out_of_range);
}

TEST(Sequence, TextFormIsTheNumber) {
  Sequence sequence(30, 10);
  sequence.sequenceNumber = 14;
  EXPECT_EQ(sequence.ToString(), "14");
  std::string key = "sequenceCompleted_" + std::string(sequence);
  EXPECT_EQ(key, "sequenceCompleted_14");
}

TEST(SequenceCompletion, CarriesTheSequenceAndItsBoxes) {
  auto sequence = std::make_shared<Sequence>(30, 10);
  SequenceCompletion completion(sequence, {progress::LootBoxType::NORMAL, progress::LootBoxType::NONE});
  EXPECT_EQ(completion.sequence(), sequence);
  ASSERT_EQ(completion.lootBoxesGiven().size(), 2u);
  EXPECT_EQ(completion.lootBoxesGiven()[0], progress::LootBoxType::NORMAL);
  EXPECT_EQ(static_cast<int>(progress::LootBoxType::EXPENSIVE), 3);
  EXPECT_EQ(static_cast<int>(progress::LootBoxType::CHEAP), 1);
}
