#include "engine/ui/UiText.h"

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

void UiText::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0 || text.empty()) return;
  Rect box = ctx.CanvasToScreen(CanvasRect());
  TextStyle style{fontSize * ctx.canvasScale * node().transform().LossyScale().y, bold};
  ctx.renderer.DrawText(text, style, box, align, color.WithAlpha(a));
}

}  // namespace mavrel::engine
