#include "engine/Canvas.h"
#include "engine/ui/UiElement.h"
#include "ui/kit/TorvaneUIHelpers.h"

namespace mavrel::ui {

RectEdges TorvaneUIHelpers::GetEdges(const engine::UiElement& element) {
  const engine::Vec3& p = element.node().transform().localPosition;
  return {p.x - element.size.x / 2, p.y - element.size.y / 2, p.x + element.size.x / 2, p.y + element.size.y / 2};
}

void TorvaneUIHelpers::SetEdges(engine::UiElement& element, const RectEdges& edges) {
  engine::Vec3& p = element.node().transform().localPosition;
  p.x = (edges.left + edges.right) / 2;
  p.y = (edges.top + edges.bottom) / 2;
  element.size = {edges.right - edges.left, edges.bottom - edges.top};
  // Elements sharing the node (a button's picture) follow its size.
  engine::Node& n = element.node();
  for (size_t i = 0; i < n.ComponentCount(); ++i)
    if (auto* other = dynamic_cast<engine::UiElement*>(n.ComponentAt(i)); other && other != &element)
      other->size = element.size;
}

float TorvaneUIHelpers::ParentHeight(const engine::Node& node) {
  if (engine::Node* parent = node.Parent())
    if (auto* e = parent->GetComponent<engine::UiElement>()) return e->size.y;
  return engine::Canvas::REFERENCE_HEIGHT;
}

}  // namespace mavrel::ui
