// Interactive UI: buttons with pressed states, the event system that routes presses to them, and
// layout groups that place their children in rows, columns or grids.
//
// Hit testing follows the draw order: the element drawn last under the pointer gets the press.
// Every `UiImage` with `raycastTarget` set, and every `Button`, is a target; a target that is not
// a button blocks the buttons drawn below it (a full-screen panel shields the menu behind it).
// An `OpacityGroup` whose `blocksRaycasts` is off makes its subtree invisible to presses, and one
// whose `interactable` is off lets its buttons be hit but not pressed. A target inside a `UiClip`
// (a scroll view's content) is hit only where the clip shows it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/UiElement.h"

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

// Routes the pointer (mouse, or the first touch) to UI targets once per frame.
class UiEventSystem : public Component {
 public:
  void OnUpdate() override;

  // The topmost target under a canvas point, or nothing.
  UiElement* HitTest(Vec2 canvasPoint) const;
  // The button a press at that canvas point would go to, or nothing.
  Button* ButtonAt(Vec2 canvasPoint) const;
  // Whether a press that began this frame or is held went to the UI (the board ignores those).
  bool PointerCapturedByUi() const { return captured_; }
  // Lets go of the pressed button without a click; the press stays captured by the UI until it
  // ends (a scroll view that turned the press into a drag of its content).
  void CancelPress();
  // The root under which targets are searched (default: the scene root).
  Node* searchRoot = nullptr;

 private:
  Button* pressedButton_ = nullptr;
  bool captured_ = false;
  bool wasDown_ = false;
  int fingerId_ = -1;
  mutable std::vector<UiElement*> scratch_;
};

// Places the active children of its node one after another (centres), in canvas units.
class LayoutGroup : public Component {
 public:
  enum class Direction { Horizontal, Vertical, Grid };
  Direction direction = Direction::Vertical;
  float spacing = 24;        // between children (both axes for a grid)
  Vec2 cellSize{200, 200};   // grid cells, and the step along the axis when children have no UiElement
  int columns = 3;           // grid only
  bool centred = true;       // the whole group is centred on the node

  // Recomputes the children's local positions now (also done every frame before drawing).
  void Layout();
  void OnLateUpdate() override { Layout(); }

 private:
  std::vector<Node*> kids_;  // kept between frames, so laying out allocates nothing once warmed up
};

}  // namespace mavrel::engine
