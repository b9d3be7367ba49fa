// The scene where the player's loot boxes are opened into time cards (the show itself is
// LootBoxContentController's); it leaves for the selection menu of the mode.
#pragma once

#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class LootBoxOpenScene2 : public TorvanePanel<LootBoxOpenScene2> {
 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  // The hints rest again, so nothing of the scene moves while it is hidden.
  void AfterHide() override;
};

}  // namespace mavrel::ui
