// The game controller: the root of the game's message bus (and, later, of the game flow).
#pragma once

#include <functional>

#include "engine/Node.h"
#include "game/MessageBus.h"
#include "game/TorvaneSingletonBehaviour.h"

namespace mavrel::model {
class Grid;
}

namespace mavrel::game {

class GameController : public TorvaneSingletonBehaviour<GameController> {
 public:
  // Delivers M from the controller's own node.
  template <class M, class... Args>
  void Broadcast(Args&&... args) {
    BroadcastFrom<M>(node(), std::forward<Args>(args)...);
  }
  // Delivers M from `startPoint`.
  template <class M, class... Args>
  static void BroadcastToTarget(const engine::Node& startPoint, Args&&... args) {
    BroadcastFrom<M>(startPoint, std::forward<Args>(args)...);
  }

  // The board after a completed drag, with a snapshot from before it; the running mode counts
  // moves and saves from it. Until modes exist, a listener set here (developer scenes, tests) sees it.
  void GridUpdated(model::Grid& currentGrid, model::Grid& previousGrid) {
    if (gridUpdatedListener) gridUpdatedListener(currentGrid, previousGrid);
  }
  std::function<void(model::Grid&, model::Grid&)> gridUpdatedListener;
};

}  // namespace mavrel::game
