// The move-challenge menu's driver: hands its cards to the carousel and steps it every frame.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::ui {

class MoveChallengeSelectionBehaviour : public engine::Component {
 public:
  std::vector<engine::Node*> cards;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace mavrel::ui
