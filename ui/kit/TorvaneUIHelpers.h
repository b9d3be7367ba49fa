// Placing generated list items: copies of a template stacked downwards, and a panel sized to hold them.
//
// UI rectangles here are a node's `size` centred on its local position; edges are measured in the
// parent's local units with y growing downwards.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UiElement.h"

namespace mavrel::ui {

struct RectEdges {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Height() const { return bottom - top; }
  float Width() const { return right - left; }
};

class TorvaneUIHelpers {
 public:
  static RectEdges GetEdges(const engine::UiElement& element);
  // Moves and resizes the element so that its rectangle has these edges.
  static void SetEdges(engine::UiElement& element, const RectEdges& edges);
  // The height of the UI rectangle of the node's parent; the canvas height when it has none.
  static float ParentHeight(const engine::Node& node);

  // A copy of `uiObject`'s node under `container`, standing `itemCount` of its heights below it;
  // returns the copy's component of type T. The template must come from a prefab.
  template <class T>
  static T& CloneUIComponent(engine::Node& container, T& uiObject, int itemCount) {
    RectEdges edges = GetEdges(uiObject);
    float h = edges.Height();
    engine::Node& copy = uiObject.node().Clone(container);
    copy.transform().localScale = uiObject.node().transform().localScale;
    T* component = copy.template GetComponent<T>();
    if (!component)
      throw std::logic_error("CloneUIComponent: the copy of " + uiObject.node().Name() +
                             " has no component of the template's type (is the template made from a prefab?)");
    edges.top += h * static_cast<float>(itemCount);
    edges.bottom += h * static_cast<float>(itemCount);
    SetEdges(*component, edges);
    return *component;
  }

  // Makes `panel` tall enough for the buttons (at least its parent's height), hanging from the
  // parent's top edge, and stacks the buttons from the first one down with a gap of 5. What the panel
  // holds hangs from its top edge: as the panel moves and grows, its children keep their distance
  // from that edge.
  template <class B>
  static void ResizePanel(engine::UiElement& panel, const std::vector<B*>& buttons) {
    if (buttons.empty()) return;
    float h0 = GetEdges(*buttons.front()).Height();
    float parentHeight = ParentHeight(panel.node());
    float height = std::max((h0 + 1) * static_cast<float>(buttons.size()), parentHeight);
    RectEdges p = GetEdges(panel);
    const float oldHeight = p.Height();
    p.top = -parentHeight / 2;
    p.bottom = p.top + height;
    SetEdges(panel, p);
    // Children stand relative to the panel's centre, which moved down by half of what it grew.
    engine::Node& holder = panel.node();
    for (size_t i = 0; i < holder.ChildCount(); ++i)
      holder.Child(i)->transform().localPosition.y += (oldHeight - height) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
      RectEdges first = GetEdges(*buttons.front());
      RectEdges mine = GetEdges(*buttons[i]);
      float hi = mine.Height();
      float step = hi * static_cast<float>(i);
      mine.top = first.top + step + 5;
      mine.bottom = first.bottom + step;
      mine.left = first.left;
      mine.right = first.right;
      SetEdges(*buttons[i], mine);
    }
  }
};

}  // namespace mavrel::ui
