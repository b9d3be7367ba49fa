// The board's timed steps, as routines for the board's routine queues: waits, scaling every
// tile, switching touch, announcing the start of play, and the wobble of a solved picture.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "util/RoutineScheduler.h"

namespace mavrel::board {

class GridController;
class TileContainer;

struct GridAnimations {
  // Waits `time` seconds.
  static engine::Routine Wait(float time);
  // After 0.1 seconds, allows (or forbids) dragging.
  static engine::Routine EnableTouch(bool enable);
  // After 0.1 seconds, announces that play starts and lowers the frame rate.
  static engine::Routine StartGame();
  // After 0.1 seconds, shows the solved picture (or the shuffled board) with every tile at `scale`.
  static engine::Routine ShowCorrect(std::shared_ptr<GridController> gridController, engine::Vec3 scale);
  static engine::Routine ShowShuffled(std::shared_ptr<GridController> gridController, engine::Vec3 scale);
  // Scales every tile of `tiles` from `fromScale` to `toScale` (absolute x and y) over
  // `timeToExecute` seconds, once per frame, ending exactly at `toScale`.
  static engine::Routine AnimateScale(std::shared_ptr<TileContainer> tiles, engine::Vec3 fromScale, engine::Vec3 toScale,
                                      float timeToExecute);
  // The pulse of a solved picture: larger, smaller, larger, then settled at (1, 1).
  static std::shared_ptr<util::SequencedQueue> WobbleAnimation(std::shared_ptr<TileContainer> container);
};

}  // namespace mavrel::board
