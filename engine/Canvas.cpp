#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/RenderContext.h"

namespace mavrel::engine {

void Canvas::Fit(int width, int height, float& scale, Vec2& offset) {
  scale = std::min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT);
  offset = {(width - REFERENCE_WIDTH * scale) * 0.5f, (height - REFERENCE_HEIGHT * scale) * 0.5f};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, int width, int height) {
  float scale;
  Vec2 offset;
  Fit(width, height, scale, offset);
  return (screen - offset) / scale;
}

PixelRect Canvas::FramePixels(int width, int height) {
  float scale;
  Vec2 offset;
  Fit(width, height, scale, offset);
  if (offset.x < 1 && offset.y < 1) return {0, 0, width, height};
  return {static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
          static_cast<int>(std::lround(offset.x + REFERENCE_WIDTH * scale)),
          static_cast<int>(std::lround(offset.y + REFERENCE_HEIGHT * scale))};
}

void Canvas::OnRender(RenderContext& ctx) {
  savedScale_ = ctx.canvasScale;
  savedOffset_ = ctx.canvasOffset;
  savedIn_ = ctx.inCanvas;
  Fit(ctx.renderer.Width(), ctx.renderer.Height(), ctx.canvasScale, ctx.canvasOffset);
  ctx.inCanvas = true;
}

void Canvas::OnRenderEnd(RenderContext& ctx) {
  ctx.canvasScale = savedScale_;
  ctx.canvasOffset = savedOffset_;
  ctx.inCanvas = savedIn_;
}

}  // namespace mavrel::engine
