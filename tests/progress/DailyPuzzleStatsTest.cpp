// The daily puzzle's days: one scored attempt a calendar day, the streak of days played in a row
// and what a clock set back or forward does to them, and a scored solve's records.
#include <gtest/gtest.h>

#include <optional>

#include "ProgressTestSupport.h"
#include "progress/DailyPuzzleStats.h"

using namespace mavrel;
using namespace mavrel::progress;
using engine::DateTime;

namespace {

class DailyDays : public fixtures::StoreTest {};

}  // namespace

TEST(DailyStreakRules, FollowTheCalendarDaysBetweenTheLastDayPlayedAndToday) {
  struct Case {
    const char* name;
    std::optional<DateTime> last;
    int stored;
    DateTime today;
    bool canScore;
    int after;  // the streak once today's attempt is spent
    int on;     // the streak shown today
  };
  const DateTime day{2026, 12, 29, 0, 0, 0};
  const Case cases[] = {
      {"never played", std::nullopt, 0, {2026, 12, 29, 8, 0, 0}, true, 1, 0},
      {"played today", day, 4, {2026, 12, 29, 23, 59, 0}, false, 1, 4},
      {"played yesterday", day, 4, {2026, 12, 30, 0, 0, 1}, true, 5, 4},
      {"yesterday, across a year", DateTime{2026, 12, 31, 0, 0, 0}, 2, {2027, 1, 1, 7, 0, 0}, true, 3, 2},
      {"a day missed", day, 4, {2026, 12, 31, 12, 0, 0}, true, 1, 0},
      {"clock set back a day", day, 4, {2026, 12, 28, 12, 0, 0}, false, 1, 4},
      {"clock set back a year", day, 4, {2025, 12, 29, 12, 0, 0}, false, 1, 4},
      {"a damaged stored streak", day, -7, {2026, 12, 30, 9, 0, 0}, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DailyStreak::CanScore(c.last, c.today), c.canScore);
    if (c.canScore) {
      EXPECT_EQ(DailyStreak::StreakAfterPlaying(c.last, c.stored, c.today), c.after);
    }
    EXPECT_EQ(DailyStreak::StreakOn(c.last, c.stored, c.today), c.on);
  }
}

TEST_F(DailyDays, OneScoredAttemptADayAndItsSolveKeptWithTheRecords) {
  using S = DailyPuzzleStats;
  ASSERT_TRUE(S::On({2026, 12, 29, 9, 0, 0}).canScore);
  ASSERT_TRUE(S::BeginScoredAttempt({2026, 12, 29, 9, 0, 0}));
  EXPECT_FALSE(S::BeginScoredAttempt({2026, 12, 29, 21, 0, 0})) << "the day's attempt is spent when it starts";
  S::Today today = S::On({2026, 12, 29, 9, 5, 0});
  EXPECT_FALSE(today.canScore);
  EXPECT_TRUE(today.played);
  EXPECT_FALSE(today.solved);
  EXPECT_EQ(today.streak, 1);

  S::RecordScoredSolve(9, 41.5f, 6);
  today = S::On({2026, 12, 29, 22, 0, 0});
  EXPECT_TRUE(today.solved);
  EXPECT_EQ(today.moves, 9);
  EXPECT_EQ(today.par, 6);
  EXPECT_FLOAT_EQ(today.seconds, 41.5f);
  EXPECT_EQ(S::perfect.Get(), 0);

  // The next day: a perfect solve, the streak goes on, the records fall.
  ASSERT_TRUE(S::BeginScoredAttempt({2026, 12, 30, 7, 0, 0}));
  EXPECT_FALSE(S::On({2026, 12, 30, 7, 0, 1}).solved) << "yesterday's result is not today's";
  S::RecordScoredSolve(5, 30, 5);
  EXPECT_EQ(S::On({2026, 12, 30, 8, 0, 0}).streak, 2);
  EXPECT_EQ(S::solved.Get(), 2);
  EXPECT_EQ(S::perfect.Get(), 1);
  EXPECT_EQ(S::fewestMoves.Get(), 5);
  EXPECT_FLOAT_EQ(S::fastestSeconds.Get(), 30);

  // A missed day shows a streak of 0, and the next play starts it again; the best is kept.
  EXPECT_EQ(S::On({2027, 1, 1, 8, 0, 0}).streak, 0);
  ASSERT_TRUE(S::BeginScoredAttempt({2027, 1, 1, 8, 0, 0}));
  EXPECT_EQ(S::On({2027, 1, 1, 8, 0, 0}).streak, 1);
  EXPECT_EQ(S::bestStreak.Get(), 2);
  EXPECT_EQ(S::daysPlayed.Get(), 3);
}

TEST_F(DailyDays, AClockSetBackBeforeTheLastDayPlayedGivesNoScoredAttemptUntilThatDayHasPassed) {
  using S = DailyPuzzleStats;
  ASSERT_TRUE(S::BeginScoredAttempt({2026, 12, 29, 9, 0, 0}));
  S::RecordScoredSolve(7, 50, 6);
  for (const DateTime back : {DateTime{2026, 12, 28, 9, 0, 0}, DateTime{2020, 1, 1, 0, 0, 0}}) {
    EXPECT_FALSE(S::BeginScoredAttempt(back));
    EXPECT_EQ(S::On(back).streak, 1);
  }
  EXPECT_EQ(S::resultMoves.Get(), 7) << "the day's result is kept";
  EXPECT_TRUE(S::BeginScoredAttempt({2026, 12, 30, 9, 0, 0}));
  EXPECT_EQ(S::streak.Get(), 2);
}
