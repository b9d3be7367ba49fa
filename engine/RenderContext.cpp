#include "engine/RenderContext.h"

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace mavrel::engine {

namespace {

void RenderNode(Node& node, RenderContext& ctx) {
  if (!node.ActiveSelf()) return;
  size_t n = node.ComponentCount();
  for (size_t i = 0; i < n; ++i)
    if (node.ComponentAt(i)->HidesSubtree()) return;
  for (size_t i = 0; i < n; ++i) {
    Component* c = node.ComponentAt(i);
    if (c->Enabled() && c->Created()) c->OnRender(ctx);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) RenderNode(*node.Child(i), ctx);
  // Groups that changed the context restore it once their subtree is drawn.
  for (size_t i = n; i-- > 0;) {
    Component* c = node.ComponentAt(i);
    if (c->Enabled() && c->Created()) c->OnRenderEnd(ctx);
  }
}

}  // namespace

void RenderTree(Scene& scene, Renderer& renderer) {
  RenderContext ctx{renderer, scene};
  if (!scene.Root().ActiveSelf()) return;
  // Nothing is drawn outside the 9:16 frame that the canvas and the camera share: a window of
  // another shape shows bars beside or above and below it, in the colour the camera clears to.
  const PixelRect frame = Canvas::FramePixels(renderer.Width(), renderer.Height());
  const bool letterboxed = frame != PixelRect{0, 0, renderer.Width(), renderer.Height()};
  if (letterboxed) renderer.PushClip(frame.ToRect());
  RenderNode(scene.Root(), ctx);
  renderer.ResetClips();
}

}  // namespace mavrel::engine
