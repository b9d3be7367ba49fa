// The daily puzzle's records in the store, and the rules of its one scored attempt a day and of its
// streak of days played in a row.
//
// A day's scored attempt is spent when it starts: its date becomes the last day played, the streak
// goes on (or starts again) and the day counts as played, all in one transaction. Its solve writes
// the result (moves, seconds, the par) in the solving move's transaction. Every later play of that
// day's puzzle is a replay and writes nothing here.
//
// Dates are calendar dates, as the daily reward reckons with the clock: a clock set back to a day
// before the last day played gives no scored attempt (and keeps the streak as it is); a clock set
// forward past a day not played breaks the streak, which the next scored attempt starts again at 1.
#pragma once

#include <optional>

#include "engine/Clock.h"
#include "progress/DayStat.h"
#include "progress/FloatStat.h"
#include "progress/IntStat.h"

namespace mavrel::progress {

// The pure date rules; `lastPlayed` is the last day whose scored attempt was spent (none: never).
class DailyStreak {
 public:
  // Whether `today` still has its scored attempt: never played, or today lies after the last day played.
  static bool CanScore(const std::optional<engine::DateTime>& lastPlayed, const engine::DateTime& today);
  // The streak once today's scored attempt is spent: one more when the last day played was
  // yesterday, else 1.
  static int StreakAfterPlaying(const std::optional<engine::DateTime>& lastPlayed, int storedStreak,
                                const engine::DateTime& today);
  // The streak as it stands on `today`: the stored one while the last day played is today or
  // yesterday (or, with a clock set back, after today); 0 once a day was missed.
  static int StreakOn(const std::optional<engine::DateTime>& lastPlayed, int storedStreak, const engine::DateTime& today);
};

class DailyPuzzleStats {
 public:
  // The last day whose scored attempt was spent (stored as that date at 00:00:00).
  static inline DayStat lastPlayed{"zirozoplayer.daily.puzzle.last.played"};
  // Days played in a row up to lastPlayed, and the longest such run.
  static inline IntStat streak{"zirozoplayer.daily.puzzle.streak"};
  static inline IntStat bestStreak{"zirozoplayer.daily.puzzle.best.streak"};
  // Scored attempts spent, solved, and solved in the fewest moves possible.
  static inline IntStat daysPlayed{"zirozoplayer.daily.puzzle.days.played"};
  static inline IntStat solved{"zirozoplayer.daily.puzzle.solved"};
  static inline IntStat perfect{"zirozoplayer.daily.puzzle.perfect"};
  // The result of lastPlayed's scored attempt: 0 moves while it is not solved.
  static inline IntStat resultMoves{"zirozoplayer.daily.puzzle.result.moves"};
  static inline IntStat resultPar{"zirozoplayer.daily.puzzle.result.par"};
  static inline FloatStat resultSeconds{"zirozoplayer.daily.puzzle.result.seconds"};
  // The fewest moves and the fastest time of any scored solve (0: none yet).
  static inline IntStat fewestMoves{"zirozoplayer.daily.puzzle.fewest.moves"};
  static inline FloatStat fastestSeconds{"zirozoplayer.daily.puzzle.fastest.seconds"};

  // The last day played, or none (never played, or a stored text that does not read back).
  static std::optional<engine::DateTime> LastPlayed();
  // What the day stands at, read from the store for `now`'s date.
  struct Today {
    bool canScore = true;   // the scored attempt is still to play
    bool played = false;    // today's scored attempt was spent
    bool solved = false;    // ...and solved
    int moves = 0, par = 0;
    float seconds = 0;
    int streak = 0;         // StreakOn today
  };
  static Today On(const engine::DateTime& now);

  // Spends the scored attempt of `now`'s date: last day played, streak, best streak, days played,
  // and the result cleared, in one transaction. Does nothing (and answers false) when the day has
  // no scored attempt left.
  static bool BeginScoredAttempt(const engine::DateTime& now);
  // The scored attempt was solved in `moves` moves and `seconds`, with `par` the fewest possible:
  // the result, the solved and perfect counts and the records, in one transaction.
  static void RecordScoredSolve(int moves, float seconds, int par);
};

}  // namespace mavrel::progress
