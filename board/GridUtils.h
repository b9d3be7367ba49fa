// Shared colours of the board's tiles and the small node operations that apply them.
#pragma once

#include "engine/Math.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::board {

struct GridUtils {
  // Background of a tile in the selected line, and of every other tile.
  static constexpr engine::Color SELECTED_COLOR{1, 1, 1, 0.7f};
  static constexpr engine::Color DEFAULT_COLOR{1, 1, 1, 0.4f};

  // Colours the node's "Background" child SELECTED_COLOR (state true) or DEFAULT_COLOR.
  static void SetActive(engine::Node& tile, bool state);
  // Sets the node's local scale.
  static void ChangeTileScale(engine::Node& gob, engine::Vec3 newScale);
};

}  // namespace mavrel::board
