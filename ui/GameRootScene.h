// The game board's own scene: its background shows only while the board is the shown scene.
#pragma once

#include "engine/Node.h"
#include "ui/TorvanePanel.h"

namespace mavrel::ui {

class GameRootScene : public TorvaneGameScene<GameRootScene> {
 public:
  engine::Node* background = nullptr;
  // The menus' background, switched off while the board shows so that it does not cover it.
  engine::Node* menuBackground = nullptr;

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void AfterHide() override;
};

}  // namespace mavrel::ui
