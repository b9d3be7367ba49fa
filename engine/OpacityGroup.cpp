#include "engine/OpacityGroup.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

void OpacityGroup::OnRender(RenderContext& ctx) {
  saved_ = ctx.opacity;
  ctx.opacity *= std::clamp(alpha, 0.0f, 1.0f);
}

void OpacityGroup::OnRenderEnd(RenderContext& ctx) { ctx.opacity = saved_; }

bool GroupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent())
    for (size_t i = 0; i < n->ComponentCount(); ++i)
      if (auto* g = dynamic_cast<OpacityGroup*>(n->ComponentAt(i)); g && g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace mavrel::engine
