// The mode menu's driver: hands its cards to the carousel and steps it every frame.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "ui/menus/ModeSelection.h"

namespace mavrel::ui {

class ModeSelectionBehaviour : public engine::Component {
 public:
  std::vector<engine::Node*> cards;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // Play button of the sequence mode's card.
  static void UI_MoveToLevelSelect();
};

}  // namespace mavrel::ui
