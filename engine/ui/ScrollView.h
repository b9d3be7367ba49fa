// A vertical scroll view: content taller than the view moves under it, clipped to the view's
// rectangle, by dragging and by the mouse wheel, and glides on after a flick until it slows to rest
// or meets an end.
//
// The view is a clip (`size`, centred on its node); `content` is an element on a child node whose
// rectangle is the scrolled extent. At offset 0 the content's top edge meets the view's top edge; at
// the greatest offset its bottom edge meets the view's bottom (content no taller than the view does
// not scroll). The view places the content's local y every frame before drawing; its x is left alone.
//
// A press reaches the view when the topmost UI target under it lies in the view's subtree (give the
// view's node a raycast-target picture to catch presses between the items). Once the pointer has
// moved `dragThreshold` canvas units up or down, the press becomes a drag: the button it began on
// is let go without a click and the content follows the pointer. On release the content keeps the
// pointer's speed and slows down, keeping `deceleration` of its speed per second, until it is below
// `restSpeed` or reaches an end, where it stops. A press on gliding content stops it. The wheel
// over the view moves the content `wheelStep` canvas units per notch (towards the start for turns
// away from the user). Times are real seconds, so a paused game still scrolls.
//
// The content's children are its items: an item whose rectangle (the first UI element on its node)
// lies wholly outside the view is neither drawn nor pressed, so a long list costs what its visible
// rows cost. An item's drawing should stay inside its rectangle.
#pragma once

#include "engine/Math.h"
#include "engine/ui/UiClip.h"

namespace mavrel::engine {

class UiEventSystem;

// What the scroll view puts on each item of its content: it hides the item while it is out of view.
class ScrollViewItem : public Component {
 public:
  bool outOfView = false;
  bool HidesSubtree() const override { return outOfView; }
};

class ScrollView : public UiClip {
 public:
  UiElement* content = nullptr;      // required
  UiEventSystem* events = nullptr;   // whose hit test and press the view uses; found in the scene when empty
  float dragThreshold = 16;
  float wheelStep = 120;
  float deceleration = 0.05f;
  float restSpeed = 40;              // canvas units per second

  // 0 at the start, MaxOffset() at the end, in canvas units.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Moves the content there (clamped to the ends) and stops any glide.
  void SetOffset(float offset);
  // Canvas units per second the content glides at now (positive towards the end); 0 at rest or in a drag.
  float Velocity() const { return dragging_ ? 0 : velocity_; }
  bool Dragging() const { return dragging_; }

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  UiEventSystem* Events();
  bool Reaches(Vec2 canvasPoint);
  void Place();
  void Cull();

  float offset_ = 0;
  float velocity_ = 0;
  bool tracking_ = false;   // a press began on the view and is held
  bool dragging_ = false;
  int fingerId_ = -1;       // the tracked finger, -1 for the mouse
  Vec2 pressedAt_{};
  float lastY_ = 0;
};

}  // namespace mavrel::engine
