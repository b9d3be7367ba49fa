// Routes the pointer to the UI once per frame: presses go to buttons, and a press that went to the
// UI is kept from the board.
//
// Hit testing follows the draw order: the element drawn last under the pointer gets the press.
// Every `UiImage` with `raycastTarget` set, and every `Button`, is a target; a target that is not
// a button blocks the buttons drawn below it (a full-screen panel shields the menu behind it).
// An `OpacityGroup` whose `blocksRaycasts` is off makes its subtree invisible to presses, and one
// whose `interactable` is off lets its buttons be hit but not pressed. A target inside a `UiClip`
// (a scroll view's content) is hit only where the clip shows it.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/Component.h"
#include "engine/ui/UiElement.h"

namespace mavrel::engine {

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

}  // namespace mavrel::engine
