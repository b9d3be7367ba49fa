// A picture solved in the game in play, as its result shows it and its best solution replays it.
#pragma once

#include <memory>

#include "model/LevelDefinition.h"
#include "model/PlayedMoves.h"
#include "progress/SolveRecords.h"

namespace mavrel::game {

struct SolvedPicture {
  progress::SolveRecord record;                          // as the records keep it: moves, par, time
  std::shared_ptr<const model::LevelDefinition> target;  // the solved picture
  model::BoardMoves played;                              // the board it started from, and the moves made
};

}  // namespace mavrel::game
