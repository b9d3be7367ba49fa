#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"

namespace mavrel::engine {

float ScrollView::MaxOffset() const {
  if (!content) return 0;
  return std::max(0.0f, content->size.y * content->node().transform().localScale.y - size.y);
}

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  velocity_ = 0;
}

UiEventSystem* ScrollView::Events() {
  if (!events) events = scene().Root().GetComponentInChildren<UiEventSystem>();
  return events;
}

bool ScrollView::Reaches(Vec2 p) {
  if (!CanvasRect().Contains(p)) return false;
  UiEventSystem* system = Events();
  if (!system) return true;
  UiElement* hit = system->HitTest(p);
  return hit && hit->node().IsDescendantOf(node());
}

void ScrollView::OnUpdate() {
  const InputState& in = scene().input();
  const float dt = time().unscaledDeltaTime;

  // The pointer this view follows: the finger or mouse press that began on it.
  Vec2 screen{};
  bool began = false, held = false;
  int finger = -1;
  if (tracking_) {
    if (fingerId_ >= 0) {
      for (const Touch& t : in.touches) {
        if (t.fingerId != fingerId_) continue;
        screen = t.position;
        held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        break;
      }
    } else {
      screen = in.mouse.position;
      held = in.mouse.held[0];
    }
  } else {
    for (const Touch& t : in.touches) {
      if (t.phase != TouchPhase::Began) continue;
      screen = t.position;
      finger = t.fingerId;
      began = true;
      break;
    }
    if (!began && in.mouse.pressed[0]) {
      screen = in.mouse.position;
      began = true;
    }
  }
  const Vec2 p = Canvas::ScreenToCanvas(screen, in.screenWidth, in.screenHeight);

  if (began) {
    if (Reaches(p)) {
      tracking_ = true;
      dragging_ = false;
      fingerId_ = finger;
      pressedAt_ = p;
      lastY_ = p.y;
      velocity_ = 0;  // a press catches gliding content
    }
  } else if (tracking_ && held) {
    if (!dragging_ && std::fabs(p.y - pressedAt_.y) >= dragThreshold) {
      dragging_ = true;
      lastY_ = p.y;
      if (UiEventSystem* system = Events()) system->CancelPress();
    }
    if (dragging_) {
      const float moved = lastY_ - p.y;  // the pointer going up moves the content towards its end
      lastY_ = p.y;
      offset_ = std::clamp(offset_ + moved, 0.0f, MaxOffset());
      // The speed of the last frames, so that a finger that stops before letting go throws nothing.
      if (dt > 0) velocity_ = velocity_ * 0.5f + moved / dt * 0.5f;
    }
  } else if (tracking_) {
    tracking_ = false;
    fingerId_ = -1;
    if (!dragging_ || std::fabs(velocity_) < restSpeed) velocity_ = 0;
    dragging_ = false;
  }

  if (!tracking_ && velocity_ != 0 && dt > 0) {
    offset_ += velocity_ * dt;
    velocity_ *= std::pow(deceleration, dt);
    const float most = MaxOffset();
    if (offset_ <= 0 || offset_ >= most) {
      offset_ = std::clamp(offset_, 0.0f, most);
      velocity_ = 0;
    }
    if (std::fabs(velocity_) < restSpeed) velocity_ = 0;
  }

  if (in.mouse.wheel != 0 && !dragging_ &&
      Reaches(Canvas::ScreenToCanvas(in.mouse.position, in.screenWidth, in.screenHeight)))
    SetOffset(offset_ - in.mouse.wheel * wheelStep);
}

void ScrollView::Place() {
  if (!content) return;
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  const float height = content->size.y * content->node().transform().localScale.y;
  content->node().transform().localPosition.y = -size.y / 2 + height / 2 - offset_;
}

void ScrollView::Cull() {
  if (!content) return;
  const Rect view = CanvasRect();
  Node& items = content->node();
  for (size_t i = 0; i < items.ChildCount(); ++i) {
    Node& item = *items.Child(i);
    auto* marker = item.GetComponent<ScrollViewItem>();
    const auto* element = item.GetComponent<UiElement>();
    if (!element) continue;
    if (!marker) marker = &item.AddComponent<ScrollViewItem>();
    const Rect r = element->CanvasRect();
    marker->outOfView = r.y + r.h <= view.y || r.y >= view.y + view.h || r.x + r.w <= view.x || r.x >= view.x + view.w;
  }
}

void ScrollView::OnLateUpdate() {
  Place();
  Cull();
}

void ScrollView::OnDisable() {
  tracking_ = dragging_ = false;
  fingerId_ = -1;
  velocity_ = 0;
}

}  // namespace mavrel::engine
