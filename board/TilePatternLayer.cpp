#include "board/TilePatternLayer.h"

#include "engine/Node.h"

namespace mavrel::board {

namespace {
void DrawParts(engine::Node& node, engine::RenderContext& ctx) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    engine::Node& child = *node.Child(i);
    if (!child.ActiveSelf()) continue;
    for (size_t c = 0; c < child.ComponentCount(); ++c)
      if (auto* part = dynamic_cast<TilePatternRenderer*>(child.ComponentAt(c)); part && part->Enabled() && part->Created())
        part->Draw(ctx);
    DrawParts(child, ctx);
  }
}
}  // namespace

void TilePatternLayer::OnRenderEnd(engine::RenderContext& ctx) { DrawParts(node(), ctx); }

}  // namespace mavrel::board
