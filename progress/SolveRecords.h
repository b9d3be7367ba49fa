// The records of solved pictures: per picture its fewest moves and fastest time, the last 50
// solves, and per mode the pictures solved, the perfect solves and the time played. They live in
// the preference store beside the player's other statistics, and every reader below reads the
// store when called (nothing is cached), so a page built on them shows what is stored now.
//
// Who writes them: the game, at the move that solves a picture (game::GameController), inside the
// one transaction of that move, with what the solve earned in its mode; and the time spent on a
// picture that was given up (its clock or moves ran out, the game was left) when that happens.
// Nothing else writes them; a full reset deletes them with every other key.
//
// What a solve is: a picture brought into order in any mode. Its `moves` are the moves that
// changed the picture (a drag of two tiles is one move, as the move challenges count them); its
// `best` is its par, the fewest moves from the board it started from (model/Par.h); its `seconds`
// run from the moment the shuffled board takes moves to the solving move, pauses left out.
//
// Keys (P: a picture number; B: a par; MODE: the mode's name, game::GameModeTypeName; K: 0 to 49):
//   "zirozoplayer.picture.solved.P"         int     solves of picture P (from any start)
//   "zirozoplayer.picture.fewest.moves.P"   int     fewest moves of those solves (absent: none)
//   "zirozoplayer.picture.fastest.time.P"   float   fastest of those solves, in seconds (absent: none)
//   the same three keys + "-B" ("zirozoplayer.picture.solved.12-6"): the solves of P from a start
//     whose par was B (a shipped shuffle's difficulty is its par), written when the par was known
//   "zirozoplayer.solves.count"             int     solves recorded ever; solve n (from 1) is kept
//                                                   in slot (n - 1) % 50 until solve n + 50
//   "zirozoplayer.solves.recent.K"          string  one solve, "MODE P B MOVES SECONDS DATE TIME"
//                                                   ("NORMAL 12 6 9 41.25 2026-12-29 10:41:07";
//                                                   B is -1 when the par was not known)
//   "zirozoplayer.mode.MODE.pictures.solved" int    pictures solved in that mode
//   "zirozoplayer.mode.MODE.perfect.solves"  int    of them, those solved in exactly par moves
//   "zirozoplayer.mode.MODE.time.played"     float  seconds spent on that mode's boards: solved
//                                                   pictures and pictures given up
// A slot of the recent solves that does not read back (a damaged store) is left out of Recent(),
// with a warning naming its key; any other damaged value reads as its absence.
#pragma once

#include <string>
#include <vector>

#include "core/GameModeType.h"
#include "engine/Clock.h"

namespace mavrel::progress {

// One solved picture, as the records keep it.
struct SolveRecord {
  game::GameModeType mode = game::GameModeType::NONE;  // the mode it was solved in
  int picture = 0;                                      // its picture number
  int best = -1;                                        // its par; -1 when not known
  int moves = 0;                                        // moves that changed the picture
  float seconds = 0;                                    // time in play, pauses left out
  engine::DateTime when;                                // the local time of the solving move

  // Solved in exactly par moves.
  bool Perfect() const { return best >= 0 && moves == best; }
  // The moves beyond par, or -1 when the par is not known.
  int OverBest() const { return best >= 0 ? moves - best : -1; }
  bool operator==(const SolveRecord&) const = default;
};

// The solves of several pictures taken together, as a result shows a game of several: the sum of
// their moves against the sum of their pars. Every picture needs at least its par, so the sums are
// equal exactly when every picture was solved perfectly.
struct SolveTotals {
  int pictures = 0;
  int moves = 0;
  int best = 0;           // the sum of the pars, when bestKnown
  bool bestKnown = true;  // every picture's par is known (and there is at least one picture)

  bool Perfect() const { return bestKnown && moves == best; }
  static SolveTotals Of(const std::vector<SolveRecord>& solves);
};

// What the records hold for one picture, or for one picture from starts of one par.
struct PictureRecord {
  int solves = 0;
  int fewestMoves = -1;       // -1 when never solved
  float fastestSeconds = -1;  // -1 when never solved

  bool Solved() const { return solves > 0; }
};

// One mode's counts.
struct ModeRecord {
  int picturesSolved = 0;
  int perfectSolves = 0;
  float secondsPlayed = 0;
};

class SolveRecords {
 public:
  // The solves kept in order by Recent().
  static constexpr int RECENT_KEPT = 50;

  // Writes one solve: the picture's records (and those of its par, when known), the slot of the
  // recent solves, and its mode's counts (time played included), all in one transaction (the
  // caller's, when one is open). A solve of mode NONE or picture 0 or less is not recorded.
  static void Record(const SolveRecord& solve);
  // Adds the seconds spent on a picture given up to the mode's time played (nothing for NONE or
  // for no time).
  static void AddTimePlayed(game::GameModeType mode, float seconds);

  // The last solves recorded (up to RECENT_KEPT), oldest first.
  static std::vector<SolveRecord> Recent();
  // Every solve ever recorded, of every mode.
  static int SolveCount();
  // A picture's records over every start, and over the starts of par `best` only.
  static PictureRecord Picture(int picture);
  static PictureRecord Picture(int picture, int best);
  // The pictures of the game's catalogue solved at least once, in ascending order.
  static std::vector<int> SolvedPictures();
  static ModeRecord Mode(game::GameModeType mode);

  // The keys, for tests and for anything that lists what the store holds.
  static std::string PictureSolvedKey(int picture);
  static std::string PictureFewestMovesKey(int picture);
  static std::string PictureFastestTimeKey(int picture);
  static std::string PictureSolvedKey(int picture, int best);
  static std::string PictureFewestMovesKey(int picture, int best);
  static std::string PictureFastestTimeKey(int picture, int best);
  static std::string RecentKey(int slot);
  static std::string ModeKey(game::GameModeType mode, const char* what);  // what: "pictures.solved", ...
  static constexpr const char* SOLVE_COUNT = "zirozoplayer.solves.count";

  // A solve as its slot stores it, and back (nothing when the text is not one).
  static std::string ToText(const SolveRecord& solve);
  static bool FromText(const std::string& text, SolveRecord& solve);
};

}  // namespace mavrel::progress
