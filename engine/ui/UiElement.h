// A UI element: a rectangle of `size` canvas units centred on its node.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace mavrel::engine {

class UiElement : public Component {
 public:
  Vec2 size{100, 100};
  // The element's rectangle in canvas units (node position is its centre, scale applied).
  Rect CanvasRect() const;
};

}  // namespace mavrel::engine
