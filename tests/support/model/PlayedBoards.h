// The board after each move a game kept, read back from its kept moves (GameController::PlayedMoves):
// what a test that watches the board commit by commit compares.
#pragma once

#include <cstddef>
#include <vector>

#include "model/PlayedMoves.h"

namespace mavrel::testsupport {

// Every kept move of every board, counted across the boards.
inline size_t KeptMoveCount(const std::vector<model::BoardMoves>& played) {
  size_t count = 0;
  for (const model::BoardMoves& board : played) count += board.moves.size();
  return count;
}

// The board's type numbers after each kept move, from the `from`-th move on (counted across boards).
inline std::vector<std::vector<int>> BoardsAfterEachMove(const std::vector<model::BoardMoves>& played, size_t from = 0) {
  std::vector<std::vector<int>> boards;
  size_t index = 0;
  for (const model::BoardMoves& board : played)
    for (size_t i = 0; i < board.moves.size(); ++i, ++index)
      if (index >= from) boards.push_back(board.Replay(i + 1).TypeNumbers());
  return boards;
}

}  // namespace mavrel::testsupport
