// Holds a scene's buttons back until the scene has stood a moment: a press meant for the screen
// before it (a last tap on a time card as the clock runs out, a tap on the board as the last
// picture is solved) must not land on a button that took its place. The buttons sit under one
// opacity group, dimmed and untouchable from the scene's display until it has been touchable for
// `standSeconds`.
#pragma once

#include "engine/Component.h"
#include "engine/OpacityGroup.h"

namespace mavrel::ui {

class PressGuard : public engine::Component {
 public:
  static constexpr float STAND_SECONDS = 0.6f;
  static constexpr float HELD_ALPHA = 0.45f;

  engine::OpacityGroup* buttons = nullptr;  // the group over the buttons held back
  engine::OpacityGroup* sceneGroup = nullptr;  // the scene's own group: the wait counts while it is touchable
  float standSeconds = STAND_SECONDS;

  // From the scene's BeforeDisplay: the buttons are held until the scene has stood.
  void Hold();
  bool Armed() const { return standing_ >= standSeconds; }
  void OnUpdate() override;

 private:
  void Show(bool armed);
  float standing_ = STAND_SECONDS;
};

}  // namespace mavrel::ui
