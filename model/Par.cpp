#include "model/Par.h"

#include "model/Grid.h"
#include "model/LevelLoader.h"
#include "model/Solver.h"

namespace mavrel::model {

int ShippedShuffleDifficulty(int picture, const std::vector<int>& tiles) {
  for (const auto& [number, list] : LevelLoader::shuffles()) {
    if (number.level != picture) continue;
    for (const LevelPtr& shuffle : list)
      if (shuffle && shuffle->ListTiles() == tiles) return number.difficulty;
  }
  return -1;
}

int ParOf(int picture, const Grid& target, const Grid& start, std::size_t searchBudget) {
  if (const int shipped = ShippedShuffleDifficulty(picture, start.TypeNumbers()); shipped >= 0) return shipped;
  if (start.size() != target.size() || start.size() > Solver::MAX_SIZE) return -1;
  const SolverResult result = Solver::Solve(target, start, Solver::DEFAULT_MAX_DEPTH, searchBudget);
  return result.solved ? result.distance : -1;
}

}  // namespace mavrel::model
