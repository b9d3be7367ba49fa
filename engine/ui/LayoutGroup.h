// A layout group places the active children of its node in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace mavrel::engine {

class Node;

// Places the active children of its node one after another (centres), in canvas units.
class LayoutGroup : public Component {
 public:
  enum class Direction { Horizontal, Vertical, Grid };
  Direction direction = Direction::Vertical;
  float spacing = 24;        // between children (both axes for a grid)
  Vec2 cellSize{200, 200};   // grid cells, and the step along the axis when children have no UiElement
  int columns = 3;           // grid only
  bool centred = true;       // the whole group is centred on the node

  // Recomputes the children's local positions now (also done every frame before drawing).
  void Layout();
  void OnLateUpdate() override { Layout(); }

 private:
  std::vector<Node*> kids_;  // kept between frames, so laying out allocates nothing once warmed up
};

}  // namespace mavrel::engine
