#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Context.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"

namespace mavrel::engine {

namespace {

struct FocusState {
  Button* requested = nullptr;
  // Buttons are destroyed with their scene; the focus never outlives the scene it was asked in.
  const Scene* scene = nullptr;
};
FocusState& State() { return Context::Current().Get<FocusState>(); }

// Rows of buttons whose centres lie within this many canvas units of each other read left to right.
constexpr float ROW_TOLERANCE = 40;

bool ReadsBefore(const Button* a, const Button* b) {
  const Vec2 pa = a->CanvasRect().Center(), pb = b->CanvasRect().Center();
  if (std::fabs(pa.y - pb.y) > ROW_TOLERANCE) return pa.y < pb.y;
  return pa.x < pb.x;
}

Vec2 Direction(Key key) {
  switch (key) {
    case Key::Up: return {0, -1};
    case Key::Down: return {0, 1};
    case Key::Left: return {-1, 0};
    case Key::Right: return {1, 0};
    default: return {0, 0};
  }
}

}  // namespace

void UiFocus::Request(Button& button) {
  State().requested = &button;
  State().scene = &button.scene();
}

UiEventSystem* UiFocus::Events() const { return scene().Root().GetComponentInChildren<UiEventSystem>(); }

bool UiFocus::InTree(const Button* b) const {
  std::vector<Button*> all;
  scene().Root().GetComponentsInChildren(all);
  return std::find(all.begin(), all.end(), b) != all.end();
}

bool UiFocus::CanReach(const Button& b) const {
  if (!b.IsActiveAndEnabled() || !b.interactable) return false;
  const Vec2 c = b.CanvasRect().Center();
  if (c.x < 0 || c.y < 0 || c.x > Canvas::REFERENCE_WIDTH || c.y > Canvas::REFERENCE_HEIGHT) return false;
  UiEventSystem* events = Events();
  return events && events->ButtonAt(c) == &b;
}

std::vector<Button*> UiFocus::Reachable() const {
  std::vector<Button*> all, out;
  scene().Root().GetComponentsInChildren(all);
  for (Button* b : all)
    if (CanReach(*b)) out.push_back(b);
  std::sort(out.begin(), out.end(), ReadsBefore);
  return out;
}

void UiFocus::FocusOn(Button* b) {
  focused_ = b;
  provisional_ = false;
  if (b) {
    anchor_ = b->CanvasRect().Center();
    hasAnchor_ = true;
  }
}

bool UiFocus::Revalidate() {
  FocusState& s = State();
  if (s.requested && s.scene != &scene()) s.requested = nullptr;
  if (s.requested) {
    if (!InTree(s.requested)) {
      s.requested = nullptr;
    } else if (CanReach(*s.requested)) {
      FocusOn(s.requested);
      s.requested = nullptr;
      return true;
    }
  }
  if (focused_ && !InTree(focused_)) focused_ = nullptr;
  // A focus the player chose stays while it can be reached; one put in for a lost focus is chosen
  // afresh every time, as the scene that took its place settles (its buttons wake one by one).
  if (focused_ && !provisional_ && CanReach(*focused_)) return true;
  const Vec2 keep = anchor_;
  const bool hadAnchor = hasAnchor_;
  if (Button* preferred = preferredFocus ? preferredFocus() : nullptr; preferred && CanReach(*preferred)) {
    FocusOn(preferred);
    if (hadAnchor) provisional_ = true;
    return true;
  }
  std::vector<Button*> reachable = Reachable();
  if (reachable.empty()) {
    focused_ = nullptr;
    return false;
  }
  Button* best = reachable.front();
  if (hasAnchor_) {
    float bestDistance = 1e30f;
    for (Button* b : reachable) {
      const Vec2 c = b->CanvasRect().Center();
      const float d = std::hypot(c.x - anchor_.x, c.y - anchor_.y);
      if (d < bestDistance) bestDistance = d, best = b;
    }
  }
  FocusOn(best);
  if (hadAnchor) {
    anchor_ = keep;  // still measured from where the player left it
    provisional_ = true;
  }
  return true;
}

void UiFocus::Move(Key key, bool shift) {
  std::vector<Button*> reachable = Reachable();
  if (reachable.empty()) return;
  auto at = std::find(reachable.begin(), reachable.end(), focused_);
  if (key == Key::Tab) {
    const size_t i = static_cast<size_t>(at - reachable.begin());
    const size_t n = reachable.size();
    FocusOn(reachable[shift ? (i + n - 1) % n : (i + 1) % n]);
    return;
  }
  const Vec2 d = Direction(key);
  const Vec2 from = focused_->CanvasRect().Center();
  Button* best = nullptr;
  float bestScore = 1e30f;
  for (Button* b : reachable) {
    if (b == focused_) continue;
    const Vec2 c = b->CanvasRect().Center();
    const float along = (c.x - from.x) * d.x + (c.y - from.y) * d.y;
    if (along <= 1) continue;
    const float across = std::fabs((c.x - from.x) * d.y - (c.y - from.y) * d.x);
    if (across > along) continue;  // more than 45 degrees off the arrow's way
    const float score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = b;
  }
  if (best) FocusOn(best);
  else if (arrowBeyondButtons) arrowBeyondButtons(key);
}

void UiFocus::Press(Key key) {
  if (!focused_->onPointerDown && !focused_->onPointerUp) {
    focused_->Click();
    return;
  }
  if (held_) return;
  held_ = focused_;
  heldKey_ = key;
  held_->SetPressed(true);
  held_->BeginHold();
}

void UiFocus::LetGo(bool click) {
  Button* b = held_;
  held_ = nullptr;
  if (!b || !InTree(b)) return;  // gone with its scene, which ended the hold
  b->SetPressed(false);
  b->EndHold();
  if (click && CanReach(*b)) b->Click();
}

void UiFocus::OnUpdate() {
  const InputState& in = scene().input();
  const bool pointer = in.mouse.pressed[0] || in.mouse.pressed[1] || in.mouse.pressed[2] ||
                       std::any_of(in.touches.begin(), in.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Began; });
  if (pointer) ringVisible_ = false;
  // A held button is let go with its key; the pointer, or the button going out of reach, ends
  // the hold without a click.
  if (held_) {
    if (!InTree(held_)) held_ = nullptr;
    else if (pointer || !CanReach(*held_)) LetGo(false);
    else if (!in.KeyHeld(heldKey_)) LetGo(true);
  }
  // Escape is the keyboard too: what it opens shows its focus.
  if (in.backPressed && !pointer) ringVisible_ = true;
  for (const KeyPress& k : in.keys) {
    const bool arrow = k.key == Key::Up || k.key == Key::Down || k.key == Key::Left || k.key == Key::Right;
    // The fullscreen switch and the keys that take moves back are not the focus's.
    const bool notFocus = k.key == Key::F11 || k.key == Key::Z || k.key == Key::Backspace;
    if (notFocus || (arrow && arrowsMoveFocus && !arrowsMoveFocus())) continue;
    if (arrow && !held_ && arrowBeforeButtons && arrowBeforeButtons(k.key)) {
      ringVisible_ = true;
      provisional_ = true;
      hasAnchor_ = true;
      continue;
    }
    const bool wasShown = RingVisible();
    const Button* before = focused_;
    ringVisible_ = true;
    if (!Revalidate()) continue;  // the ring shows once a button can be reached
    // The first press shows where the focus is; the ones after it act.
    if (!wasShown || focused_ != before) continue;
    provisional_ = false;
    if (k.key == Key::Enter || k.key == Key::Space) Press(k.key);
    else if (!held_) Move(k.key, k.shift);
  }
  if (ringVisible_ || State().requested) Revalidate();
}

void UiFocus::OnRender(RenderContext& ctx) {
  if (!RingVisible() || !ctx.inCanvas) return;
  const Rect r = focused_->CanvasRect();
  const float g = ringGap, w = ringWidth;
  const Rect outer{r.x - g - w, r.y - g - w, r.w + 2 * (g + w), r.h + 2 * (g + w)};
  const Rect bars[] = {{outer.x, outer.y, outer.w, w},
                       {outer.x, outer.y + outer.h - w, outer.w, w},
                       {outer.x, outer.y, w, outer.h},
                       {outer.x + outer.w - w, outer.y, w, outer.h}};
  for (const Rect& bar : bars) ctx.renderer.FillRoundedRect(ctx.CanvasToScreen(bar), w * ctx.canvasScale / 2, ringColor);
}

void UiFocus::OnDestroy() {
  focused_ = nullptr;
  held_ = nullptr;
  if (State().scene == &scene()) State() = {};
}

}  // namespace mavrel::engine
