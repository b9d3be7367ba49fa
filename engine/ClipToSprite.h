// Restricts the drawing of its node's subtree to the screen rectangle of a world-space sprite
// (the board's tiles stay inside the board's frame while a line slides), within the clips above.
#pragma once

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

namespace mavrel::engine {

class ClipToSprite : public Component {
 public:
  const SpriteRenderer* area = nullptr;
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;

 private:
  bool pushed_ = false;
};

}  // namespace mavrel::engine
