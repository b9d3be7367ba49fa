#include "ui/kit/PressGuard.h"

#include "engine/Scene.h"

namespace mavrel::ui {

void PressGuard::Hold() {
  standing_ = 0;
  Show(false);
}

void PressGuard::OnUpdate() {
  if (Armed()) return;
  if (sceneGroup && !sceneGroup->interactable) return;  // still fading in, or hidden again
  standing_ += time().unscaledDeltaTime;
  if (Armed()) Show(true);
  else scene().RequestFrame();  // a resting window wakes to arm the buttons
}

void PressGuard::Show(bool armed) {
  if (!buttons) return;
  buttons->interactable = armed;
  buttons->alpha = armed ? 1.0f : HELD_ALPHA;
}

}  // namespace mavrel::ui
