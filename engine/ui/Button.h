// A button: a press that began on it and is released on it clicks it; it shows its pressed state
// by scaling its node while held, and tells a press's beginning and end to buttons that show
// something while held. The event system (engine/UiEventSystem.h) or the keyboard focus presses it.
#pragma once

#include <functional>

#include "engine/ui/UiElement.h"

namespace mavrel::engine {

class Button : public UiElement {
 public:
  // Called when a press that began on the button is released on it.
  std::function<void()> onClick;
  // Called when a press begins on the button, and once when that press ends: released on the
  // button or off it, or cut short because the button was disabled. Buttons that show something
  // while they are held (the correct-order button) use the pair; onClick still follows a release
  // on the button.
  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;
  bool interactable = true;
  // How the pressed state shows: the node is scaled by this while held.
  float pressedScale = 0.94f;

  bool Pressed() const { return pressed_; }
  // Whether a press that began on the button has not ended yet (wherever the pointer is now).
  bool Held() const { return held_; }
  // Runs the click as a player's tap would (used by the autoplay bot and tests).
  void Click();

  void OnDisable() override;

 private:
  friend class UiEventSystem;
  friend class UiFocus;
  void SetPressed(bool pressed);
  void BeginHold();
  void EndHold();
  bool pressed_ = false;
  bool held_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace mavrel::engine
