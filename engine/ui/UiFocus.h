// Keyboard focus for the UI's buttons. Tab and Shift+Tab walk the buttons a press could reach now
// (shown, interactable, not shielded, inside the canvas) in reading order; the arrow keys move to
// the nearest such button in their direction; Enter or Space presses the focused one. A button
// that shows something while it is held (the correct-order button: it has onPointerDown or
// onPointerUp) is held as long as the key is, and clicked when the key is let go. The first key
// press only shows where the focus is. A ring is drawn round the focused button from a key press
// until the mouse or a finger is used again. When the focused button can no longer be reached (its
// scene went away, a dialog covers it) the focus moves to the button the scene prefers, else to the
// reachable button nearest to where it was, or to one a dialog asked for.
//
// The ring is drawn over everything: put the component on the last node of the tree, with a
// Canvas before it on the same node.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace mavrel::engine {

class Button;
class UiEventSystem;

class UiFocus : public Component {
 public:
  Color ringColor{1, 1, 1, 1};
  float ringWidth = 8;  // canvas units
  float ringGap = 10;   // between the button and the ring
  // Whether the arrow keys move the focus now (a game board may take them); empty means always.
  std::function<bool()> arrowsMoveFocus;
  // An arrow that finds no button in its direction; true when it was used.
  std::function<bool(Key)> arrowBeyondButtons;
  // An arrow the scene takes before the buttons, wherever the focus is (a menu's carousel turns
  // with left and right); true when it took it. It acts on the first press too, shows the ring,
  // and the focus is chosen afresh while the scene settles.
  std::function<bool(Key)> arrowBeforeButtons;
  // The button a focus that is put in (at first, or for one that was lost) goes to while it can be
  // reached (a menu's middle card), before the nearest one; nullptr for none.
  std::function<Button*()> preferredFocus;

  Button* Focused() const { return focused_; }
  // The button held down by Enter or Space, while it is.
  Button* HeldByKey() const { return held_; }
  bool RingVisible() const { return ringVisible_ && focused_ != nullptr; }
  // The buttons a press could reach now, in reading order.
  std::vector<Button*> Reachable() const;

  // Asks that `button` get the focus as soon as it can be reached (a dialog's safe choice).
  static void Request(Button& button);

  void OnUpdate() override;
  void OnRender(RenderContext& ctx) override;
  void OnDestroy() override;

 private:
  bool CanReach(const Button& b) const;
  void FocusOn(Button* b);
  // Keeps the focus on a reachable button; false when there is none.
  bool Revalidate();
  void Move(Key key, bool shift);
  UiEventSystem* Events() const;
  bool InTree(const Button* b) const;
  // Presses the focused button with `key`: a click, or the start of a hold.
  void Press(Key key);
  // Ends the key's hold: a click when the key was let go on a button still in reach.
  void LetGo(bool click);

  Button* focused_ = nullptr;
  Vec2 anchor_{540, 960};  // the focused button's centre when it got the focus
  bool hasAnchor_ = false;
  bool provisional_ = false;  // put in for a focus that was lost, not chosen by the player
  bool ringVisible_ = false;
  Button* held_ = nullptr;
  Key heldKey_ = Key::Enter;
};

}  // namespace mavrel::engine
