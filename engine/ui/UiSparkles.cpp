#include "engine/ui/UiSparkles.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace mavrel::engine {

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
  if ((playing_ || LiveStars() > 0) && node().Drawable()) scene().RequestFrame();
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
