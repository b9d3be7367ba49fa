#include "engine/Render.h"

#include <algorithm>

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
  RenderNode(scene.Root(), ctx);
  renderer.ClearClip();
}

void Camera::OnRender(RenderContext& ctx) {
  if (clear) ctx.renderer.Clear(background);
}

Vec2 Camera::WorldToScreen(Vec3 world, int w, int h) const {
  Vec3 eye = node().transform().Position();
  float ppu = static_cast<float>(h) / (2 * orthographicSize);
  return {w * 0.5f + (world.x - eye.x) * ppu, h * 0.5f - (world.y - eye.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, int w, int h) const {
  Vec3 eye = node().transform().Position();
  float upp = UnitsPerPixel(h);
  return {eye.x + (screen.x - w * 0.5f) * upp, eye.y - (screen.y - h * 0.5f) * upp, 0};
}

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

void OpacityGroup::OnRender(RenderContext& ctx) {
  saved_ = ctx.opacity;
  ctx.opacity *= std::clamp(alpha, 0.0f, 1.0f);
}

void OpacityGroup::OnRenderEnd(RenderContext& ctx) { ctx.opacity = saved_; }

Rect SpriteRenderer::WorldRect() const {
  Vec3 p = node().transform().Position();
  Vec3 s = node().transform().LossyScale();
  float w = size.x * s.x, h = size.y * s.y;
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::OnRender(RenderContext& ctx) {
  Camera* cam = ctx.scene.MainCamera();
  if (!cam || !sprite || ctx.opacity <= 0 || color.a <= 0) return;
  Rect wr = WorldRect();
  int W = ctx.renderer.Width(), H = ctx.renderer.Height();
  Vec2 topLeft = cam->WorldToScreen({wr.x, wr.y + wr.h, 0}, W, H);
  Vec2 bottomRight = cam->WorldToScreen({wr.x + wr.w, wr.y, 0}, W, H);
  Rect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  ctx.renderer.DrawSprite(*sprite, dst, color.WithAlpha(color.a * ctx.opacity), -node().transform().Rotation());
}

void ClipToSprite::OnRender(RenderContext& ctx) {
  Camera* cam = ctx.scene.MainCamera();
  if (!cam || !area) return;
  Rect wr = area->WorldRect();
  int W = ctx.renderer.Width(), H = ctx.renderer.Height();
  Vec2 topLeft = cam->WorldToScreen({wr.x, wr.y + wr.h, 0}, W, H);
  Vec2 bottomRight = cam->WorldToScreen({wr.x + wr.w, wr.y, 0}, W, H);
  ctx.renderer.SetClip({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

void ClipToSprite::OnRenderEnd(RenderContext& ctx) {
  if (area) ctx.renderer.ClearClip();
}

Rect UiElement::CanvasRect() const {
  Vec3 p = node().transform().Position();
  Vec3 s = node().transform().LossyScale();
  float w = size.x * s.x, h = size.y * s.y;
  return {p.x - w / 2, p.y - h / 2, w, h};
}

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

void UiText::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0 || text.empty()) return;
  Rect box = ctx.CanvasToScreen(CanvasRect());
  TextStyle style{fontSize * ctx.canvasScale * node().transform().LossyScale().y, bold};
  ctx.renderer.DrawText(text, style, box, align, color.WithAlpha(a));
}

}  // namespace mavrel::engine
