// The move-challenge card of the mode menu: its play button leads to the move-challenge menu.
#pragma once

#include "engine/Component.h"

namespace mavrel::ui {

class ModeMovesControllerBehaviour : public engine::Component {
 public:
  // Play button of the move-challenge card.
  static void UI_OnMoveModeSelected();
};

}  // namespace mavrel::ui
