#include "progress/DailyPuzzleStats.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "model/DailyPuzzle.h"
#include "progress/StoredDateTime.h"

namespace mavrel::progress {

namespace {
// Days from the last day played to today (negative with a clock set back before it).
int64_t DaysSince(const engine::DateTime& lastPlayed, const engine::DateTime& today) {
  return model::DayNumber(today) - model::DayNumber(lastPlayed);
}
}  // namespace

bool DailyStreak::CanScore(const std::optional<engine::DateTime>& lastPlayed, const engine::DateTime& today) {
  return !lastPlayed || DaysSince(*lastPlayed, today) >= 1;
}

int DailyStreak::StreakAfterPlaying(const std::optional<engine::DateTime>& lastPlayed, int storedStreak,
                                    const engine::DateTime& today) {
  if (lastPlayed && DaysSince(*lastPlayed, today) == 1) return IntStat::CountAfter(DailyPuzzleStats::streak.key, std::max(storedStreak, 0), 1);
  return 1;
}

int DailyStreak::StreakOn(const std::optional<engine::DateTime>& lastPlayed, int storedStreak, const engine::DateTime& today) {
  if (!lastPlayed) return 0;
  return DaysSince(*lastPlayed, today) > 1 ? 0 : std::max(storedStreak, 0);
}

std::optional<engine::DateTime> DailyPuzzleStats::LastPlayed() {
  const std::optional<engine::DateTime> stored = ReadStoredDateTime(lastPlayed.key);
  if (!stored || stored->year < 1) return std::nullopt;
  return model::DateOf(*stored);
}

DailyPuzzleStats::Today DailyPuzzleStats::On(const engine::DateTime& now) {
  const std::optional<engine::DateTime> last = LastPlayed();
  Today today;
  today.canScore = DailyStreak::CanScore(last, now);
  today.played = last && model::DayNumber(*last) == model::DayNumber(now);
  today.moves = today.played ? resultMoves.Get() : 0;
  today.solved = today.moves > 0;
  today.par = today.solved ? resultPar.Get() : 0;
  today.seconds = today.solved ? resultSeconds.Get() : 0;
  today.streak = DailyStreak::StreakOn(last, streak.Get(), now);
  return today;
}

bool DailyPuzzleStats::BeginScoredAttempt(const engine::DateTime& now) {
  const std::optional<engine::DateTime> last = LastPlayed();
  if (!DailyStreak::CanScore(last, now)) return false;
  const int run = DailyStreak::StreakAfterPlaying(last, streak.Get(), now);
  engine::Prefs::Transaction transaction;
  WriteStoredDateTime(lastPlayed.key, model::DateOf(now));
  streak.Set(run);
  bestStreak.ModifyWhenGreater(run);
  daysPlayed.Increase();
  resultMoves.Set(0);
  resultPar.Set(0);
  resultSeconds.Set(0);
  return true;
}

void DailyPuzzleStats::RecordScoredSolve(int moves, float seconds, int par) {
  engine::Prefs::Transaction transaction;
  // A solve of no move (a board that came solved) still counts as solved.
  const int counted = std::max(moves, 1);
  resultMoves.Set(counted);
  resultPar.Set(par);
  resultSeconds.Set(seconds);
  solved.Increase();
  if (counted <= par) perfect.Increase();
  if (fewestMoves.Get() <= 0 || counted < fewestMoves.Get()) fewestMoves.Set(counted);
  if (fastestSeconds.Get() <= 0 || seconds < fastestSeconds.Get()) fastestSeconds.Set(seconds);
}

}  // namespace mavrel::progress
