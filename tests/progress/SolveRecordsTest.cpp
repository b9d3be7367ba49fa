// The records of solved pictures: each picture's fewest moves and fastest time, the ring of the
// last 50 solves, the per-mode counts, their text form, and damaged values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "engine/Log.h"
#include "progress/SolveRecords.h"
#include "tests/support/CrashInjection.h"

using namespace mavrel;
using namespace mavrel::progress;
using engine::DateTime;
using game::GameModeType;

namespace {

class Records : public fixtures::StoreTest {};

SolveRecord Solve(GameModeType mode, int picture, int best, int moves, float seconds,
                  DateTime when = fixtures::NOON) {
  SolveRecord s;
  s.mode = mode;
  s.picture = picture;
  s.best = best;
  s.moves = moves;
  s.seconds = seconds;
  s.when = when;
  return s;
}

// The fewest moves and the fastest time are kept apart: a slow short solve and a quick long one
// each set one of them; the records of one par leave the other pars' alone.
TEST_F(Records, EachPictureKeepsItsFewestMovesAndFastestTimeReadBackFromTheStore) {
  SolveRecords::Record(Solve(GameModeType::NORMAL, 12, 6, 9, 41.25f));
  SolveRecords::Record(Solve(GameModeType::PRACTICE, 12, 6, 6, 80.0f));
  SolveRecords::Record(Solve(GameModeType::SURVIVAL, 12, 3, 11, 12.5f));
  SolveRecords::Record(Solve(GameModeType::NORMAL, 7, -1, 4, 3.0f));

  const PictureRecord all = SolveRecords::Picture(12);
  EXPECT_EQ(all.solves, 3);
  EXPECT_EQ(all.fewestMoves, 6);
  EXPECT_FLOAT_EQ(all.fastestSeconds, 12.5f);
  const PictureRecord par6 = SolveRecords::Picture(12, 6);
  EXPECT_EQ(par6.solves, 2);
  EXPECT_EQ(par6.fewestMoves, 6);
  EXPECT_FLOAT_EQ(par6.fastestSeconds, 41.25f);
  EXPECT_EQ(SolveRecords::Picture(12, 3).fewestMoves, 11);
  EXPECT_FALSE(SolveRecords::Picture(12, 5).Solved());
  EXPECT_FALSE(SolveRecords::Picture(7, -1).Solved()) << "a solve of unknown par keeps no par records";
  EXPECT_EQ(SolveRecords::Picture(7).fewestMoves, 4);
  const PictureRecord never = SolveRecords::Picture(3);
  EXPECT_FALSE(never.Solved());
  EXPECT_EQ(never.fewestMoves, -1);
  EXPECT_EQ(never.fastestSeconds, -1);

  // The keys beside the other statistics, as a later start reads them.
  EXPECT_EQ(prefs.GetInt("zirozoplayer.picture.solved.12"), 3);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.picture.fewest.moves.12-6"), 6);
  EXPECT_FLOAT_EQ(prefs.GetFloat("zirozoplayer.picture.fastest.time.12"), 12.5f);
  EXPECT_EQ(prefs.GetString("zirozoplayer.solves.recent.0"), "NORMAL 12 6 9 41.25 2024-05-01 12:00:00");

  const ModeRecord normal = SolveRecords::Mode(GameModeType::NORMAL);
  EXPECT_EQ(normal.picturesSolved, 2);
  EXPECT_EQ(normal.perfectSolves, 0);
  EXPECT_FLOAT_EQ(normal.secondsPlayed, 44.25f);
  EXPECT_EQ(SolveRecords::Mode(GameModeType::PRACTICE).perfectSolves, 1);
  EXPECT_EQ(SolveRecords::Mode(GameModeType::TWENTYMOVE).picturesSolved, 0);

  SolveRecords::AddTimePlayed(GameModeType::NORMAL, 10.0f);  // a picture given up
  SolveRecords::AddTimePlayed(GameModeType::NORMAL, -3.0f);
  EXPECT_FLOAT_EQ(SolveRecords::Mode(GameModeType::NORMAL).secondsPlayed, 54.25f);
  EXPECT_EQ(SolveRecords::Mode(GameModeType::NORMAL).picturesSolved, 2) << "a picture given up is no solve";
}

// The ring keeps the last 50 in the order they were played, across its wrap.
TEST_F(Records, TheLastFiftySolvesAreKeptOldestFirst) {
  for (int n = 1; n <= 53; ++n)
    SolveRecords::Record(Solve(GameModeType::NORMAL, n, 5, 5 + n % 3, static_cast<float>(n),
                               fixtures::NOON.AddSeconds(n * 60)));
  EXPECT_EQ(SolveRecords::SolveCount(), 53);
  const std::vector<SolveRecord> recent = SolveRecords::Recent();
  ASSERT_EQ(recent.size(), 50u);
  EXPECT_EQ(recent.front().picture, 4);
  EXPECT_EQ(recent.back().picture, 53);
  EXPECT_EQ(recent.back(), Solve(GameModeType::NORMAL, 53, 5, 7, 53.0f, fixtures::NOON.AddSeconds(53 * 60)));
  for (size_t i = 1; i < recent.size(); ++i) EXPECT_LT(recent[i - 1].when, recent[i].when);
  EXPECT_EQ(SolveRecords::Mode(GameModeType::NORMAL).perfectSolves, 17) << "n % 3 == 0: 3 to 51";
}

TEST_F(Records, ASolveReadsBackFromItsTextAndDamagedTextIsRefused) {
  const SolveRecord s = Solve(GameModeType::FIFTYMOVE, 31, 8, 14, 71.5f, DateTime{2026, 12, 29, 10, 41, 7});
  SolveRecord back;
  ASSERT_TRUE(SolveRecords::FromText(SolveRecords::ToText(s), back));
  EXPECT_EQ(back, s);
  for (const char* bad : {"", "NORMAL 12 6 9 41.25", "CHESS 12 6 9 41.25 2026-12-29 10:41:07",
                          "NORMAL 0 6 9 41.25 2026-12-29 10:41:07", "NORMAL 12 6 -1 41.25 2026-12-29 10:41:07",
                          "NORMAL 12 6 9 41,25 2026-12-29 10:41:07", "NORMAL 12 6 9 nan 2026-12-29 10:41:07",
                          "NORMAL 12 6 9 41.25 2026-13-29 10:41:07", "NONE 12 6 9 41.25 2026-12-29 10:41:07"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(SolveRecords::FromText(bad, back));
  }
}

// A damaged slot is left out with one warning naming its key; the others still read.
TEST_F(Records, ADamagedSlotIsLeftOutAndNamed) {
  for (int n = 1; n <= 3; ++n) SolveRecords::Record(Solve(GameModeType::NORMAL, n, 5, 6, 10.0f));
  prefs.SetString(SolveRecords::RecentKey(1), "garbage");
  prefs.SetString(SolveRecords::PictureFewestMovesKey(2), "many");
  engine::LogCapture log;
  const std::vector<SolveRecord> recent = SolveRecords::Recent();
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0].picture, 1);
  EXPECT_EQ(recent[1].picture, 3);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "zirozoplayer.solves.recent.1"));
  SolveRecords::Record(Solve(GameModeType::NORMAL, 2, 5, 8, 10.0f));
  EXPECT_EQ(SolveRecords::Picture(2).fewestMoves, 8) << "a damaged record gives way to the next solve";
}

TEST_F(Records, ASolveIsRecordedWholeOrNotAtAll) {
  testsupport::CrashInjectionReport report = testsupport::InjectCrashes(
      [] { SolveRecords::Record(Solve(GameModeType::NORMAL, 4, 6, 9, 20.0f)); },
      [] { SolveRecords::Record(Solve(GameModeType::NORMAL, 4, 6, 6, 15.0f)); });
  testsupport::ExpectAllOrNothing(report);
  EXPECT_EQ(report.after.at("zirozoplayer.picture.fewest.moves.4"), "int 6");
  EXPECT_TRUE(report.after.contains("zirozoplayer.solves.recent.1"));
  EXPECT_FALSE(report.before.contains("zirozoplayer.solves.recent.1"));
}

}  // namespace
