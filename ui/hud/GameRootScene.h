// The game board's own scene: its background shows only while the board is the shown scene.
#pragma once

#include "engine/Node.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class GameRootScene : public TorvaneGameScene<GameRootScene> {
 public:
  engine::Node* background = nullptr;

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void AfterHide() override;
};

}  // namespace mavrel::ui
