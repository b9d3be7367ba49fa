#include "ui/stats/StatisticsFigures.h"

#include "model/SequenceLoader.h"
#include "progress/DailyPuzzleStats.h"
#include "progress/PuzzlePlayerStats.h"
#include "progress/SolveRecords.h"

namespace mavrel::ui {

using game::GameModeType;
using progress::PuzzlePlayerStats;
using progress::SolveRecords;

namespace {

// The solve records of the modes shown together in one row.
void AddRecords(ModeFigures& figures, std::initializer_list<GameModeType> modes) {
  for (const GameModeType mode : modes) {
    const progress::ModeRecord record = SolveRecords::Mode(mode);
    figures.solved += record.picturesSolved;
    figures.perfect += record.perfectSolves;
    figures.seconds += record.secondsPlayed;
  }
}

}  // namespace

bool StatisticsFigures::Empty() const {
  for (const ModeFigures& mode : modes)
    if (mode.played || mode.solved > 0 || mode.seconds > 0) return false;
  return solveSeconds.empty() && movesOverBest.empty();
}

StatisticsFigures ReadStatisticsFigures(const engine::DateTime& now) {
  StatisticsFigures figures;
  int completed = 0;
  for (const auto& [number, sequence] : model::SequenceLoader::sequences())
    completed += PuzzlePlayerStats::sequenceCompleted.IsActivated(number) ? 1 : 0;
  const int sequences = static_cast<int>(model::SequenceLoader::sequences().size());
  ModeFigures normal{"SEQUENCES", "{0} OF {1} COMPLETED", {std::to_string(completed), std::to_string(sequences)}};
  normal.played = completed > 0;
  AddRecords(normal, {GameModeType::NORMAL, GameModeType::TUTORIAL});
  figures.modes.push_back(normal);

  const int passed = PuzzlePlayerStats::passed20Moves.IsActivated() + PuzzlePlayerStats::passed50Moves.IsActivated() +
                     PuzzlePlayerStats::passed100Moves.IsActivated();
  ModeFigures moves{"MOVE CHALLENGES", "{0} OF {1} PASSED", {std::to_string(passed), "3"}};
  moves.played = passed > 0;
  AddRecords(moves, {GameModeType::TWENTYMOVE, GameModeType::FIFTYMOVE, GameModeType::ONEHUNDRED});
  figures.modes.push_back(moves);

  const int bestRun = PuzzlePlayerStats::survivalBestScore.Get();
  ModeFigures survival{"SURVIVAL", "BEST RUN: {0}", {std::to_string(bestRun)}};
  survival.played = bestRun > 0;
  AddRecords(survival, {GameModeType::SURVIVAL});
  figures.modes.push_back(survival);

  const int practiced = PuzzlePlayerStats::practicePicturesSolved.Get();
  ModeFigures practice{"PRACTICE", "PICTURES SOLVED: {0}", {std::to_string(practiced)}};
  practice.played = practiced > 0;
  AddRecords(practice, {GameModeType::PRACTICE});
  figures.modes.push_back(practice);

  using progress::DailyPuzzleStats;
  const DailyPuzzleStats::Today today = DailyPuzzleStats::On(now);
  const int bestStreak = DailyPuzzleStats::bestStreak.Get();
  ModeFigures daily{"DAILY PUZZLE", "STREAK: {0} · BEST: {1}", {std::to_string(today.streak), std::to_string(bestStreak)}};
  daily.played = bestStreak > 0;
  AddRecords(daily, {GameModeType::DAILY});
  figures.modes.push_back(daily);

  for (const progress::SolveRecord& solve : SolveRecords::Recent()) {
    figures.solveSeconds.push_back(solve.seconds);
    if (solve.OverBest() >= 0) figures.movesOverBest.push_back(static_cast<float>(solve.OverBest()));
  }
  return figures;
}

}  // namespace mavrel::ui
