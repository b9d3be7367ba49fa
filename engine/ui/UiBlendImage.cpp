#include "engine/ui/UiBlendImage.h"

#include <algorithm>

#include "engine/RenderContext.h"

namespace mavrel::engine {

void UiBlendImage::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0) return;
  Rect dst = ctx.CanvasToScreen(CanvasRect());
  float fade = std::clamp(material.GetFloat(FADE), 0.0f, 1.0f);
  auto first = material.GetTexture(FIRST_TEXTURE);
  auto second = material.GetTexture(SECOND_TEXTURE);
  // The first texture underneath at full strength, the second over it by the fade: a cross-blend
  // of two opaque pictures.
  if (first && fade < 1) ctx.renderer.DrawSprite(*first, dst, color.WithAlpha(a));
  if (second && fade > 0) ctx.renderer.DrawSprite(*second, dst, color.WithAlpha(first ? a * fade : a));
  // The picture blended in next is made ready while the first still shows alone.
  if (second && fade <= 0) ctx.renderer.Prepare(*second, dst);
}

}  // namespace mavrel::engine
