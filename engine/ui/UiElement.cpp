#include "engine/ui/UiElement.h"

#include "engine/Node.h"

namespace mavrel::engine {

Rect UiElement::CanvasRect() const {
  Vec3 p = node().transform().Position();
  Vec3 s = node().transform().LossyScale();
  float w = size.x * s.x, h = size.y * s.y;
  return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace mavrel::engine
