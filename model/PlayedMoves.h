// The moves of a game as values: each committed move with what it did, and the moves made on each
// board from the board it started from, so that they can be undone, replayed or counted.
#pragma once

#include <optional>
#include <vector>

#include "model/BoardRules.h"
#include "model/Grid.h"

namespace mavrel::model {

// What a committed move is to the kept moves: a move played, or a kept move taken back (the
// inverse of the last one) or made again (the last one taken back).
enum class MoveKind { PLAYED, UNDO, REDO };

// One move committed on the board, as the game hears of it: the move, and whether it changed the
// picture the board shows (Grid::MoveChangesPicture before it was made). A release that moved
// nothing is committed too, as a move of no steps.
struct CommittedMove {
  BoardMove move;
  bool changed = false;
  MoveKind kind = MoveKind::PLAYED;

  bool operator==(const CommittedMove&) const = default;
};

// The moves committed on one board, kept from the board it started from (a new picture, or a board
// put back by the tutorial), in order; those of no steps too, as the game was told of them.
struct BoardMoves {
  int size = 0;
  std::vector<int> start;  // the starting board's type numbers, row by row
  std::vector<CommittedMove> moves;
  // The moves taken back and not played again, the last taken back at the end; a move played
  // empties it.
  std::vector<CommittedMove> undone;

  // The moves of a board that starts as `board`.
  static BoardMoves StartingFrom(const Grid& board);
  // The number of kept moves that changed the picture (the moves a game counts).
  int ChangingCount() const;
  // The start with the first `count` kept moves applied (all of them by default): the board as it
  // stood after the last of them.
  Grid Replay(size_t count = static_cast<size_t>(-1)) const;

  // The move that takes back the last kept move that shifted a line (the moves of no steps after
  // it are nothing to take back), or none when no kept move shifted one.
  std::optional<BoardMove> UndoMove() const;
  // The move that makes the last move taken back again, or none.
  std::optional<BoardMove> RedoMove() const;
  // Keeps a committed move by its kind: a move played is added (one that shifts a line empties
  // the moves taken back); an undo takes the last move that shifted a line off the kept moves,
  // with the moves of no steps after it, and puts it on the moves taken back; a redo puts the
  // last of those back on the kept moves.
  void Keep(const CommittedMove& committed);
};

}  // namespace mavrel::model
