// The next move of a shortest solution from a board as it stands, for one picture: what the practice
// board's hint shows. The picture's distance table is made once, at the first answer; each answer
// then searches forwards from the board until it meets the table, at most FORWARD_DEPTH moves deep
// (a search deeper by one would visit some twenty times as many boards), so that an answer never
// takes long. A picture whose table holds every arrangement answers every board; otherwise a board
// further than the table's depth and the forward search together is beyond reach.
#pragma once

#include <cstddef>

#include "model/Solver.h"

namespace mavrel::model {

struct Hint {
  enum class Kind {
    MOVE,          // `move` is the first move of a shortest solution
    SOLVED,        // the board is in order already
    BEYOND_REACH,  // no shortest solution within the search: take moves back towards the start
  };
  Kind kind = Kind::BEYOND_REACH;
  BoardMove move;     // with its steps as BoardMove::SignedSteps (the shorter way)
  int distance = -1;  // fewest moves from the board, when known

  bool operator==(const Hint&) const = default;
};

class HintSolver {
 public:
  // The distance table's size (every board up to five moves from a 4 x 4 picture of sixteen
  // different parts, made once in a few tenths of a second) and the forward search's depth: together
  // they answer every board up to nine moves from the picture, which every shipped shuffle is, well
  // inside a tenth of a second on one core.
  static constexpr std::size_t TABLE_BUDGET = 2'000'000;
  static constexpr int FORWARD_DEPTH = 4;

  HintSolver(int size, SolverTiles target, std::size_t tableBudget = TABLE_BUDGET, int forwardDepth = FORWARD_DEPTH);

  int Size() const { return size_; }
  const SolverTiles& Target() const { return target_; }
  // The hint for `board` (row by row, the picture's size); builds the table at the first call.
  Hint Next(const SolverTiles& board);
  // The table, built at the first call.
  const Solver& Table();
  // The greatest distance answered: every one for a complete table, else the table's depth and the
  // forward search's (builds the table).
  int Reach();

 private:
  int size_;
  SolverTiles target_;
  std::size_t tableBudget_;
  int forwardDepth_;
  std::unique_ptr<Solver> table_;
};

}  // namespace mavrel::model
