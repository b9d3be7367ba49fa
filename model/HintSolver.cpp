#include "model/HintSolver.h"

#include <algorithm>
#include <utility>

namespace mavrel::model {

HintSolver::HintSolver(int size, SolverTiles target, std::size_t tableBudget, int forwardDepth)
    : size_(size), target_(std::move(target)), tableBudget_(tableBudget), forwardDepth_(forwardDepth) {}

const Solver& HintSolver::Table() {
  if (!table_) table_ = std::make_unique<Solver>(size_, target_, tableBudget_);
  return *table_;
}

int HintSolver::Reach() {
  const Solver& table = Table();
  if (table.Complete()) return Solver::DEFAULT_MAX_DEPTH;
  return std::min(Solver::DEFAULT_MAX_DEPTH, table.TableDepth() + forwardDepth_);
}

Hint HintSolver::Next(const SolverTiles& board) {
  Hint hint;
  if (static_cast<int>(board.size()) != size_ * size_) return hint;
  if (IsSolvedOrder(size_, target_, board)) {
    hint.kind = Hint::Kind::SOLVED;
    hint.distance = 0;
    return hint;
  }
  const int reach = Reach();
  const SolverResult result = Table().Solve(board, reach);
  if (!result.solved || result.moves.empty()) return hint;
  const BoardMove& first = result.moves.front();
  hint.kind = Hint::Kind::MOVE;
  hint.move = {first.column, first.index, first.SignedSteps(size_)};
  hint.distance = result.distance;
  return hint;
}

}  // namespace mavrel::model
