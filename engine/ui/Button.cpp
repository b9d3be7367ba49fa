#include "engine/ui/Button.h"

#include "engine/Node.h"
#include "engine/OpacityGroup.h"

namespace mavrel::engine {

void Button::Click() {
  if (interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node()) && onClick) onClick();
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (pressed) {
    restScale_ = node().transform().localScale;
    node().transform().localScale = restScale_ * pressedScale;
  } else {
    node().transform().localScale = restScale_;
  }
}

void Button::BeginHold() {
  held_ = true;
  if (onPointerDown) onPointerDown();
}

void Button::EndHold() {
  if (!held_) return;
  held_ = false;
  if (onPointerUp) onPointerUp();
}

void Button::OnDisable() {
  SetPressed(false);
  EndHold();
}

}  // namespace mavrel::engine
