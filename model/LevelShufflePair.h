// One picture to play: its level number, the solved picture and the start arrangement.
#pragma once

#include <memory>

#include "model/LevelDefinition.h"
#include "model/LevelNumber.h"

namespace mavrel::model {

struct LevelShufflePair {
  LevelNumber levelNumber;                          // picture and difficulty asked for
  std::shared_ptr<const LevelDefinition> level;    // the solved picture (target arrangement); may be empty
  std::shared_ptr<const LevelDefinition> shuffle;  // the start arrangement shown to the player; may be empty

  LevelShufflePair() = default;
  LevelShufflePair(LevelNumber levelNumber, std::shared_ptr<const LevelDefinition> level,
                   std::shared_ptr<const LevelDefinition> shuffle)
      : levelNumber(levelNumber), level(std::move(level)), shuffle(std::move(shuffle)) {}
};

}  // namespace mavrel::model
