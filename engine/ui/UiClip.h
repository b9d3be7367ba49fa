// Restricts the drawing of its node's subtree to the node's UI rectangle (`size`, centred).
// Clips nest: a clip inside another draws only where both allow.
#pragma once

#include "engine/ui/UiElement.h"

namespace mavrel::engine {

class UiClip : public UiElement {
 public:
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;
};

}  // namespace mavrel::engine
