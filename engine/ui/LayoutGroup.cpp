#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UiElement.h"

namespace mavrel::engine {

void LayoutGroup::Layout() {
  Node& n = node();
  std::vector<Node*>& kids = kids_;
  kids.clear();
  for (size_t i = 0; i < n.ChildCount(); ++i)
    if (n.Child(i)->ActiveSelf()) kids.push_back(n.Child(i));
  if (kids.empty()) return;
  auto sizeOf = [&](Node* k) {
    if (auto* e = k->GetComponent<UiElement>()) return e->size;
    return cellSize;
  };
  if (direction == Direction::Grid) {
    int cols = std::max(1, columns);
    int rows = static_cast<int>((kids.size() + cols - 1) / cols);
    float w = cols * cellSize.x + (cols - 1) * spacing, h = rows * cellSize.y + (rows - 1) * spacing;
    for (size_t i = 0; i < kids.size(); ++i) {
      int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
      float x = c * (cellSize.x + spacing) + cellSize.x / 2, y = r * (cellSize.y + spacing) + cellSize.y / 2;
      if (centred) x -= w / 2, y -= h / 2;
      kids[i]->transform().localPosition.x = x;
      kids[i]->transform().localPosition.y = y;
    }
    return;
  }
  bool horizontal = direction == Direction::Horizontal;
  float total = 0;
  for (Node* k : kids) total += horizontal ? sizeOf(k).x : sizeOf(k).y;
  total += spacing * static_cast<float>(kids.size() - 1);
  float at = centred ? -total / 2 : 0;
  for (Node* k : kids) {
    float extent = horizontal ? sizeOf(k).x : sizeOf(k).y;
    float centre = at + extent / 2;
    if (horizontal) k->transform().localPosition.x = centre;
    else k->transform().localPosition.y = centre;
    at += extent + spacing;
  }
}

}  // namespace mavrel::engine
