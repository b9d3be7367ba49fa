#include "model/PlayedMoves.h"

#include <algorithm>

namespace mavrel::model {

BoardMoves BoardMoves::StartingFrom(const Grid& board) { return {board.size(), board.TypeNumbers(), {}}; }

int BoardMoves::ChangingCount() const {
  return static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const CommittedMove& m) { return m.changed; }));
}

Grid BoardMoves::Replay(size_t count) const {
  Grid board = Grid::FromTypeNumbers(size, start);
  count = std::min(count, moves.size());
  for (size_t i = 0; i < count; ++i) board.Apply(moves[i].move);
  return board;
}

}  // namespace mavrel::model
