#include "engine/ui/UiImage.h"

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

void UiImage::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0) return;
  Rect dst = ctx.CanvasToScreen(CanvasRect());
  if (sprite) {
    ctx.renderer.DrawSprite(*sprite, dst, color.WithAlpha(a), node().transform().Rotation());
  } else if (verticalGradient) {
    ctx.renderer.FillVerticalGradient(dst, color.WithAlpha(a), gradientBottom.WithAlpha(gradientBottom.a * ctx.opacity));
  } else if (cornerRadius > 0) {
    ctx.renderer.FillRoundedRect(dst, cornerRadius * ctx.canvasScale, color.WithAlpha(a));
  } else {
    ctx.renderer.FillRect(dst, color.WithAlpha(a));
  }
}

}  // namespace mavrel::engine
