// Every event that changes several keys of the store reaches the file whole or not at all, whenever
// the process is killed: each runs in a child that dies after each statement it writes in turn.
#include <gtest/gtest.h>

#include <functional>

#include "FlowTestSupport.h"
#include "core/GameModeContainer.h"
#include "core/TimeCardSize.h"
#include "model/Grid.h"
#include "model/LevelLoader.h"
#include "progress/CompletionRewards.h"
#include "progress/SolveRecords.h"
#include "tests/support/CrashInjection.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using progress::LootBoxType;
using progress::TimeCardSize;
using PPS = progress::PuzzlePlayerStats;
using testsupport::ExpectAllOrNothing;
using testsupport::InjectCrashes;

namespace {

class Completion : public FlowTest, public ::testing::WithParamInterface<bool> {};

// The last picture solved: the sequence is marked, the next one unlocked, the box credited and the
// cool-down started.
TEST_P(Completion, IsWrittenAllOrNothing) {
  const bool hard = GetParam();
  StartSequence(1, hard);
  SolvePicture(1.0);
  SolvePicture(1.0);
  testsupport::CrashInjectionReport report = InjectCrashes([] { PPS::GiveInitialBoosts(); }, [&] { SolvePicture(1.0); });
  ExpectAllOrNothing(report);
  const std::string variant = hard ? "hard." : "";
  for (const std::string& key :
       {"zirozoplayer.sequence." + variant + "completed.1", std::string("zirozoplayer.sequence.unlocked.2"),
        std::string(hard ? "zirozoplayer.expensive.chest.count" : "zirozoplayer.normal.chest.count"),
        "zirozoplayer.sequence." + variant + "reward.cooldown.1"}) {
    EXPECT_TRUE(report.after.contains(key)) << key;
    EXPECT_FALSE(report.before.contains(key)) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(NormalAndHard, Completion, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Hard" : "Normal"; });

// The solving move of a sequence's last picture: what the solve earns (the completion, the box)
// and the solve's records (the picture's fewest moves and time, the recent solve, the mode's
// counts) reach the store together or not at all.
TEST_F(FlowTest, ASolveAndItsRecordsAreWrittenTogetherOrNotAtAll) {
  StartSequence(2);
  auto picture = model::LevelLoader::levels().at(2);
  model::Grid board = model::Grid::FromLevel(picture);
  board.MoveRow(1, 1);
  controller->BoardStarted(board, model::LevelShufflePair({2, 1}, picture, nullptr));
  const model::Grid shuffled = board.Clone();
  board.MoveRow(1, -1);
  testsupport::CrashInjectionReport report = InjectCrashes([] { PPS::GiveInitialBoosts(); }, [&] {
    controller->GridUpdated(board, shuffled, {{false, 1, -1}, true});
    SolvePicture(1.0);
  });
  ExpectAllOrNothing(report);
  for (const std::string key : {"zirozoplayer.sequence.completed.2", "zirozoplayer.cheap.chest.count",
                                "zirozoplayer.picture.fewest.moves.2", "zirozoplayer.solves.recent.0",
                                "zirozoplayer.mode.NORMAL.perfect.solves"}) {
    EXPECT_TRUE(report.after.contains(key)) << key;
    EXPECT_FALSE(report.before.contains(key)) << key;
  }
  EXPECT_EQ(report.after.at("zirozoplayer.picture.fewest.moves.2-1"), "int 1") << "one move from a board of par 1";
}

TEST_F(FlowTest, EveryOtherEventThatChangesSeveralKeysIsAllOrNothing) {
  struct Case {
    const char* name;
    std::function<void()> prepare, event;
  };
  const auto started = [] { PPS::GiveInitialBoosts(); };
  const auto played = [] {
    PPS::GiveInitialBoosts();
    PPS::GiveLootBoxes({LootBoxType::NORMAL});
    PPS::sequenceCompleted.Set(std::string("zirozoplayer.sequence.completed.1"), 1);
    PPS::sequenceUnlockState.Set(std::string("zirozoplayer.sequence.unlocked.2"), 1);
  };
  const Case cases[] = {
      {"FirstStart", [] {}, [] { PPS::GiveInitialBoosts(); }},
      {"BoxesCredited", started, [] { PPS::GiveLootBoxes({LootBoxType::CHEAP, LootBoxType::NONE, LootBoxType::EXPENSIVE}); }},
      {"CardsReceived", started, [] { PPS::IncreaseTimeCardCount(TimeCardSize::MEDIUM, 3); }},
      {"CompletionCredited", started,
       [] {
         auto sequence = model::SequenceLoader::FindSequence(2);
         progress::CompletionRewards::Credit(sequence.get(), {LootBoxType::CHEAP}, GameModeType::NORMAL);
       }},
      {"ResetOfProgress", played, [this] { controller->ResetAll(); }},
      {"LootCheat", played, [this] { controller->CheatDisplayOpenLootBoxScene(); }},
      {"MoveChallengeSaved", started,
       [] {
         PPS::gameModeStates.StartMode(GameModeContainer(GameModeType::TWENTYMOVE, "1,2,3,0", "0,1,2,3", 4, 2, 1, 1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectAllOrNothing(InjectCrashes(c.prepare, c.event));
  }
}

}  // namespace
