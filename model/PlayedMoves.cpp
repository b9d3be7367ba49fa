#include "model/PlayedMoves.h"

#include <algorithm>

namespace mavrel::model {

BoardMoves BoardMoves::StartingFrom(const Grid& board) { return {board.size(), board.TypeNumbers(), {}, {}}; }

int BoardMoves::ChangingCount() const {
  return static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const CommittedMove& m) { return m.changed; }));
}

Grid BoardMoves::Replay(size_t count) const {
  Grid board = Grid::FromTypeNumbers(size, start);
  count = std::min(count, moves.size());
  for (size_t i = 0; i < count; ++i) board.Apply(moves[i].move);
  return board;
}

namespace {

bool Shifts(const CommittedMove& m, int size) { return size > 0 && m.move.Places(size) != 0; }

}  // namespace

std::optional<BoardMove> BoardMoves::UndoMove() const {
  for (auto it = moves.rbegin(); it != moves.rend(); ++it)
    if (Shifts(*it, size)) return it->move.Inverse(size);
  return std::nullopt;
}

std::optional<BoardMove> BoardMoves::RedoMove() const {
  if (undone.empty()) return std::nullopt;
  return undone.back().move.Normalized(size);
}

void BoardMoves::Keep(const CommittedMove& committed) {
  switch (committed.kind) {
    case MoveKind::PLAYED:
      if (Shifts(committed, size)) undone.clear();
      moves.push_back(committed);
      break;
    case MoveKind::UNDO:
      while (!moves.empty() && !Shifts(moves.back(), size)) moves.pop_back();
      if (moves.empty()) break;
      undone.push_back(moves.back());
      moves.pop_back();
      break;
    case MoveKind::REDO:
      if (undone.empty()) break;
      moves.push_back(undone.back());
      undone.pop_back();
      break;
  }
}

}  // namespace mavrel::model
