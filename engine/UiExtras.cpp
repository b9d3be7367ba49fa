#include "engine/UiExtras.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Random.h"

namespace mavrel::engine {

void UiMaterial::SetTexture(const std::string& name, std::shared_ptr<const Sprite> texture) {
  textures_[name] = std::move(texture);
}

void UiMaterial::SetFloat(const std::string& name, float value) { floats_[name] = value; }

std::shared_ptr<const Sprite> UiMaterial::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

float UiMaterial::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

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
}

float UiFittedText::FittedFontSize(Renderer& renderer, float canvasScale) const {
  if (text.empty()) return fontSize;
  float scaleY = node().transform().LossyScale().y;
  float scaleX = node().transform().LossyScale().x;
  float pixel = fontSize * canvasScale * scaleY;
  if (pixel <= 0) return fontSize;
  float room = (size.x - 2 * padding) * canvasScale * scaleX;
  float width = renderer.MeasureText(text, TextStyle{pixel, bold}).x;
  if (width <= room || width <= 0) return fontSize;
  return fontSize * std::max(minScale, room / width);
}

void UiFittedText::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0 || text.empty()) return;
  Rect box = ctx.CanvasToScreen(CanvasRect());
  float fitted = FittedFontSize(ctx.renderer, ctx.canvasScale);
  TextStyle style{fitted * ctx.canvasScale * node().transform().LossyScale().y, bold};
  ctx.renderer.DrawText(text, style, box, align, color.WithAlpha(a));
}

std::vector<Rect>& UiClip::Stack() {
  static std::vector<Rect> stack;
  return stack;
}

void UiClip::OnRender(RenderContext& ctx) {
  Rect r = ctx.CanvasToScreen(CanvasRect());
  auto& stack = Stack();
  if (!stack.empty()) {
    const Rect& o = stack.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.w, o.x + o.w), y1 = std::min(r.y + r.h, o.y + o.h);
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  stack.push_back(r);
  ctx.renderer.SetClip(r);
}

void UiClip::OnRenderEnd(RenderContext& ctx) {
  auto& stack = Stack();
  if (!stack.empty()) stack.pop_back();
  if (stack.empty()) ctx.renderer.ClearClip();
  else ctx.renderer.SetClip(stack.back());
}

void UiSparkles::Play() {
  playing_ = true;
  if (stars_.size() != static_cast<size_t>(std::max(0, count))) stars_.assign(std::max(0, count), Star{});
  spawnDebt_ = 1;  // the first star at once
}

void UiSparkles::Stop() { playing_ = false; }

int UiSparkles::LiveStars() const {
  int n = 0;
  for (const Star& s : stars_) n += s.life > 0;
  return n;
}

void UiSparkles::Spawn(Star& star) {
  star.offset = {Random::Range(-0.5f, 0.5f) * size.x, Random::Range(-0.5f, 0.5f) * size.y};
  star.age = 0;
  star.life = lifetime * Random::Range(0.75f, 1.25f);
  star.scale = Random::Range(0.55f, 1.0f);
}

void UiSparkles::OnUpdate() {
  float dt = time().deltaTime;
  for (Star& s : stars_) {
    if (s.life <= 0) continue;
    s.age += dt;
    if (s.age >= s.life) s.life = 0;
  }
  if (!playing_ || stars_.empty()) return;
  // Stars are born evenly so that about `count` are alive at once.
  spawnDebt_ += dt * static_cast<float>(stars_.size()) / std::max(0.05f, lifetime);
  for (Star& s : stars_) {
    if (spawnDebt_ < 1) break;
    if (s.life > 0) continue;
    Spawn(s);
    spawnDebt_ -= 1;
  }
  spawnDebt_ = std::min(spawnDebt_, 2.0f);
}

void UiSparkles::OnRender(RenderContext& ctx) {
  if (ctx.opacity <= 0 || color.a <= 0) return;
  Vec3 p = node().transform().Position();
  Vec3 sc = node().transform().LossyScale();
  for (const Star& s : stars_) {
    if (s.life <= 0) continue;
    float t = s.age / s.life;
    // Swells quickly, fades slowly.
    float k = t < 0.3f ? t / 0.3f : 1 - (t - 0.3f) / 0.7f;
    k = std::clamp(k, 0.0f, 1.0f);
    float side = starSize * s.scale * (0.35f + 0.65f * k) * sc.x;
    Color c = color.WithAlpha(color.a * ctx.opacity * k);
    Vec2 centre{p.x + s.offset.x * sc.x, p.y + s.offset.y * sc.y};
    Rect box = ctx.CanvasToScreen(Rect{centre.x - side / 2, centre.y - side / 2, side, side});
    if (sprite) {
      ctx.renderer.DrawSprite(*sprite, box, c, 45 * t);
      continue;
    }
    float bar = std::max(1.0f, box.w * 0.16f);
    ctx.renderer.FillRoundedRect({box.x, box.y + (box.h - bar) / 2, box.w, bar}, bar / 2, c);
    ctx.renderer.FillRoundedRect({box.x + (box.w - bar) / 2, box.y, bar, box.h}, bar / 2, c);
  }
}

}  // namespace mavrel::engine
