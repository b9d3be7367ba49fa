#include "engine/ui/UiEventSystem.h"

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Scene.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiImage.h"

namespace mavrel::engine {
namespace {

// Walks the active tree in draw order, collecting UI targets whose groups let presses through.
void CollectTargets(Node& node, std::vector<UiElement*>& out) {
  if (!node.ActiveSelf()) return;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (!c->Enabled() || !c->Created()) continue;
    if (auto* g = dynamic_cast<OpacityGroup*>(c); g && !g->blocksRaycasts) return;
  }
  for (size_t i = 0; i < node.ComponentCount(); ++i)
    if (node.ComponentAt(i)->HidesSubtree()) return;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (!c->Enabled() || !c->Created()) continue;
    if (auto* b = dynamic_cast<Button*>(c)) out.push_back(b);
    else if (auto* img = dynamic_cast<UiImage*>(c); img && img->raycastTarget) out.push_back(img);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectTargets(*node.Child(i), out);
}

// Whether every clip on the target's node and above it shows the point.
bool InsideClips(const UiElement& target, Vec2 p) {
  for (const Node* n = &target.node(); n; n = n->Parent())
    for (size_t i = 0; i < n->ComponentCount(); ++i)
      if (auto* clip = dynamic_cast<const UiClip*>(n->ComponentAt(i)); clip && clip->Enabled() && !clip->CanvasRect().Contains(p))
        return false;
  return true;
}

Button* ButtonOf(UiElement* target) {
  if (!target) return nullptr;
  if (auto* b = dynamic_cast<Button*>(target)) return b;
  // A picture inside a button belongs to it.
  for (Node* n = target->node().Parent(); n; n = n->Parent())
    if (auto* b = n->GetComponent<Button>()) return b;
  return nullptr;
}

}  // namespace

UiElement* UiEventSystem::HitTest(Vec2 p) const {
  scratch_.clear();
  CollectTargets(searchRoot ? *searchRoot : scene().Root(), scratch_);
  for (size_t i = scratch_.size(); i-- > 0;)
    if (scratch_[i]->CanvasRect().Contains(p) && InsideClips(*scratch_[i], p)) return scratch_[i];
  return nullptr;
}

Button* UiEventSystem::ButtonAt(Vec2 p) const {
  Button* b = ButtonOf(HitTest(p));
  return b && b->interactable && GroupsAllowInteraction(b->node()) ? b : nullptr;
}

void UiEventSystem::CancelPress() {
  if (!pressedButton_) return;
  pressedButton_->SetPressed(false);
  pressedButton_ = nullptr;
}

void UiEventSystem::OnUpdate() {
  const InputState& in = scene().input();
  // The pointer: the first touch if there is one, else the left mouse button.
  bool down = false, began = false, ended = false;
  Vec2 screen{};
  if (fingerId_ >= 0 || !in.touches.empty()) {
    const Touch* t = nullptr;
    for (const Touch& touch : in.touches)
      if (fingerId_ < 0 ? touch.phase == TouchPhase::Began : touch.fingerId == fingerId_) {
        t = &touch;
        break;
      }
    if (t) {
      screen = t->position;
      began = t->phase == TouchPhase::Began;
      ended = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
      down = !ended;
      fingerId_ = ended ? -1 : t->fingerId;
    } else if (fingerId_ >= 0) {
      ended = true;
      fingerId_ = -1;
    }
  } else {
    screen = in.mouse.position;
    down = in.mouse.held[0];
    began = in.mouse.pressed[0];
    ended = in.mouse.released[0] || (wasDown_ && !down);
  }
  Vec2 p = Canvas::ScreenToCanvas(screen, in.screenWidth, in.screenHeight);

  if (began) {
    UiElement* hit = HitTest(p);
    captured_ = hit != nullptr;
    if (pressedButton_) {
      pressedButton_->SetPressed(false);
      pressedButton_->EndHold();
    }
    pressedButton_ = ButtonAt(p);
    if (pressedButton_) {
      pressedButton_->SetPressed(true);
      pressedButton_->BeginHold();
    }
  } else if (pressedButton_ && down) {
    pressedButton_->SetPressed(pressedButton_->CanvasRect().Contains(p) || pressedButton_->Pressed());
  }
  if (ended) {
    if (pressedButton_) {
      Button* b = pressedButton_;
      pressedButton_ = nullptr;
      b->SetPressed(false);
      b->EndHold();
      if (b->IsActiveAndEnabled() && b->CanvasRect().Contains(p)) b->Click();
    }
    captured_ = false;
  }
  wasDown_ = down;
}

}  // namespace mavrel::engine
