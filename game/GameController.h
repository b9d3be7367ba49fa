// The game controller: the root of the game's message bus (and, later, of the game flow).
#pragma once

#include "engine/Node.h"
#include "game/MessageBus.h"
#include "game/TorvaneSingletonBehaviour.h"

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
};

}  // namespace mavrel::game
