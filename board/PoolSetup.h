// Marks a scene node as a pooled copy; the board removes tile nodes left in the scene without it.
#pragma once

#include "engine/Component.h"

namespace mavrel::board {

class PoolSetup : public engine::Component {
 public:
  int initialSize = 0;   // how many copies the owning pool makes (authored)
  bool Pooled = false;   // set on the copies a pool made
};

}  // namespace mavrel::board
