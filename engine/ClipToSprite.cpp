#include "engine/ClipToSprite.h"

#include "engine/Camera.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace mavrel::engine {

void ClipToSprite::OnRender(RenderContext& ctx) {
  Camera* cam = ctx.scene.MainCamera();
  if (!cam || !area) return;
  Rect wr = area->WorldRect();
  int W = ctx.renderer.Width(), H = ctx.renderer.Height();
  Vec2 topLeft = cam->WorldToScreen({wr.x, wr.y + wr.h, 0}, W, H);
  Vec2 bottomRight = cam->WorldToScreen({wr.x + wr.w, wr.y, 0}, W, H);
  ctx.renderer.PushClip({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
  pushed_ = true;
}

void ClipToSprite::OnRenderEnd(RenderContext& ctx) {
  if (pushed_) ctx.renderer.PopClip();
  pushed_ = false;
}

}  // namespace mavrel::engine
