#include "engine/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace mavrel::engine {
namespace {

constexpr uint64_t FNV_OFFSET = 1469598103934665603ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;
constexpr int MAX_SPRITE_DEPTH = 16;
constexpr size_t MAX_CHANGED_AREAS = 8;       // more changed areas than this are merged together
constexpr long WHOLE_OUTPUT_PERCENT = 60;      // changes over this share of the output redraw it all
constexpr int EDGE = 2;                        // pixels a call may reach beyond its rectangle (smoothing)

uint64_t Mix(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * FNV_PRIME;
  return h;
}

template <class T>
uint64_t MixValue(uint64_t h, const T& value) {
  return Mix(h, &value, sizeof value);
}

uint64_t MixText(uint64_t h, std::string_view text) {
  h = MixValue(h, text.size());
  return Mix(h, text.data(), text.size());
}

uint64_t MixRect(uint64_t h, const Rect& r) {
  const float v[4] = {r.x, r.y, r.w, r.h};
  return Mix(h, v, sizeof v);
}

uint64_t MixColor(uint64_t h, const Color& c) {
  const float v[4] = {c.r, c.g, c.b, c.a};
  return Mix(h, v, sizeof v);
}

// A sprite by what it shows, not by its address: a freed sprite's address may be reused.
uint64_t MixSprite(uint64_t h, const Sprite& sprite, int depth) {
  h = MixText(h, sprite.file);
  h = MixValue(h, sprite.layers.size());
  if (depth >= MAX_SPRITE_DEPTH) return h;
  for (const SpriteLayer& layer : sprite.layers) {
    h = MixRect(h, layer.rect);
    h = MixColor(h, layer.tint);
    h = MixValue(h, layer.angle);
    h = MixValue(h, layer.cornerRadius);
    h = layer.sprite ? MixSprite(h, *layer.sprite, depth + 1) : MixValue(h, 0);
  }
  return h;
}

bool Opaque(float alpha) { return std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) == 255; }

// Whether `r`, rounded to whole pixels as the renderer rounds it, spans the whole output.
bool SpansOutput(const Rect& r, int width, int height) {
  return std::lround(r.x) <= 0 && std::lround(r.y) <= 0 && std::lround(r.x + r.w) >= width &&
         std::lround(r.y + r.h) >= height;
}

int Round(float v) {
  return static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f)));
}

// The rectangle on whole pixels, rounded edge by edge as the renderer snaps it.
PixelRect Snap(const Rect& r) {
  PixelRect p{Round(r.x), Round(r.y), Round(r.x + r.w), Round(r.y + r.h)};
  if (p.x1 < p.x0) p.x1 = p.x0;
  if (p.y1 < p.y0) p.y1 = p.y0;
  return p;
}

// Every pixel a rectangle may touch, widened by `margin`.
PixelRect Outer(float x0, float y0, float x1, float y1, int margin) {
  auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e8f, 1.0e8f))); };
  auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1.0e8f, 1.0e8f))); };
  return {lo(x0) - margin, lo(y0) - margin, hi(x1) + margin, hi(y1) + margin};
}

bool Turned(float angle) { return std::fmod(angle, 360.0f) != 0.0f; }

Vec2 Rotate(Vec2 p, Vec2 centre, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const Vec2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// Where a sprite drawn over `dst` turned by `angle` may reach, as the renderer places its layers.
void SpriteExtent(const Sprite& sprite, const Rect& dst, float angle, int depth, float& x0, float& y0, float& x1,
                  float& y1) {
  const bool turned = Turned(angle);
  auto add = [&](const Rect& r, bool rectTurned) {
    float hw = r.w / 2, hh = r.h / 2;
    if (rectTurned) hw = hh = std::sqrt(hw * hw + hh * hh);  // the circle the turned shape stays in
    const Vec2 c = r.Center();
    x0 = std::min(x0, c.x - hw);
    y0 = std::min(y0, c.y - hh);
    x1 = std::max(x1, c.x + hw);
    y1 = std::max(y1, c.y + hh);
  };
  if (sprite.layers.empty() || depth >= MAX_SPRITE_DEPTH) {
    add(dst, turned);
    return;
  }
  const Vec2 centre = dst.Center();
  for (const SpriteLayer& layer : sprite.layers) {
    Rect r{dst.x + layer.rect.x * dst.w, dst.y + layer.rect.y * dst.h, layer.rect.w * dst.w, layer.rect.h * dst.h};
    if (turned) {
      const Vec2 c = Rotate(r.Center(), centre, angle);
      r.x = c.x - r.w / 2;
      r.y = c.y - r.h / 2;
    }
    const float a = angle + layer.angle;
    if (layer.sprite) SpriteExtent(*layer.sprite, r, a, depth + 1, x0, y0, x1, y1);
    else add(r, Turned(a));
  }
}

}  // namespace

void DisplayList::Begin(Renderer& target) {
  target_ = &target;
  calls_.clear();
  firstShown_ = 0;
  clipped_ = false;
  clip_ = Output();
  hash_ = FNV_OFFSET;
  hash_ = MixValue(hash_, target.Width());
  hash_ = MixValue(hash_, target.Height());
}

int DisplayList::Width() const { return target_ ? target_->Width() : 0; }
int DisplayList::Height() const { return target_ ? target_->Height() : 0; }

void DisplayList::Add(Call call) {
  uint64_t h = MixValue(FNV_OFFSET, call.kind);
  h = MixRect(h, call.rect);
  h = MixColor(h, call.color);
  h = MixColor(h, call.color2);
  h = MixValue(h, call.value);
  h = MixValue(h, call.align);
  h = MixValue(h, call.bold);
  if (call.sprite) h = MixSprite(h, *call.sprite, 0);
  h = MixText(h, call.text);
  call.hash = h;
  hash_ = MixValue(hash_, h);
  if (call.kind == Kind::SetClip) {
    clipped_ = true;
    clip_ = Snap(call.rect).Intersect(Output());
  }
  if (call.kind == Kind::ClearClip) {
    clipped_ = false;
    clip_ = Output();
  }
  call.clip = clip_;
  call.reach = Reach(call);
  call.cover = Cover(call);
  // A clear fills the whole output whatever the clip; other calls cover it only unclipped.
  if ((!clipped_ || call.kind == Kind::Clear) && CoversOutput(call)) firstShown_ = calls_.size();
  calls_.push_back(call);
}

bool DisplayList::CoversOutput(const Call& call) const {
  if (!target_) return false;
  switch (call.kind) {
    case Kind::Clear: return true;
    case Kind::FillRect: return Opaque(call.color.a) && SpansOutput(call.rect, Width(), Height());
    case Kind::Gradient:
      return Opaque(call.color.a) && Opaque(call.color2.a) && SpansOutput(call.rect, Width(), Height());
    case Kind::Sprite:
      return call.value == 0 && Opaque(call.color.a) && target_->IsOpaque(*call.sprite) &&
             SpansOutput(call.rect, Width(), Height());
    default: return false;
  }
}

PixelRect DisplayList::Reach(const Call& c) const {
  switch (c.kind) {
    case Kind::Clear: return Output();  // a clear ignores the clip
    case Kind::FillRect:
    case Kind::FillRoundedRect:
    case Kind::Gradient:
      return Outer(c.rect.x, c.rect.y, c.rect.x + c.rect.w, c.rect.y + c.rect.h, EDGE).Intersect(c.clip);
    case Kind::Sprite: {
      float x0 = c.rect.x, y0 = c.rect.y, x1 = c.rect.x, y1 = c.rect.y;
      SpriteExtent(*c.sprite, c.rect, c.value, 0, x0, y0, x1, y1);
      return Outer(x0, y0, x1, y1, EDGE).Intersect(c.clip);
    }
    case Kind::Text: {
      // The line is as wide as measured, placed by its alignment; its height stays within a text
      // size above and below the box's middle line.
      const float size = std::max(0.0f, c.value);
      const float w = target_ ? target_->MeasureText(c.text, TextStyle{size, c.bold}).x : 0;
      float x = c.rect.x;
      if (c.align == TextAlign::Center) x = c.rect.x + (c.rect.w - w) / 2;
      if (c.align == TextAlign::Right) x = c.rect.x + c.rect.w - w;
      const float mid = c.rect.y + c.rect.h / 2;
      return Outer(x - 0.2f * size, mid - size, x + w + 0.2f * size, mid + size, EDGE).Intersect(c.clip);
    }
    default: return {};
  }
}

PixelRect DisplayList::Cover(const Call& c) const {
  switch (c.kind) {
    case Kind::Clear: return Opaque(c.color.a) ? Output() : PixelRect{};
    case Kind::FillRect: return Opaque(c.color.a) ? Snap(c.rect).Intersect(c.clip) : PixelRect{};
    case Kind::Gradient:
      return Opaque(c.color.a) && Opaque(c.color2.a) ? Snap(c.rect).Intersect(c.clip) : PixelRect{};
    case Kind::Sprite:
      if (c.value != 0 || !Opaque(c.color.a) || !target_ || !target_->IsOpaque(*c.sprite)) return {};
      return Snap(c.rect).Intersect(c.clip);
    default: return {};
  }
}

namespace {

DisplayList::Call MakeCall(DisplayList::Kind kind, const Rect& rect = {}, Color color = {}, Color color2 = {}) {
  DisplayList::Call c;
  c.kind = kind;
  c.rect = rect;
  c.color = color;
  c.color2 = color2;
  return c;
}

}  // namespace

void DisplayList::Clear(Color color) { Add(MakeCall(Kind::Clear, {}, color)); }

void DisplayList::FillRect(const Rect& rect, Color color) { Add(MakeCall(Kind::FillRect, rect, color)); }

void DisplayList::FillRoundedRect(const Rect& rect, float radius, Color color) {
  Call c = MakeCall(Kind::FillRoundedRect, rect, color);
  c.value = radius;
  Add(c);
}

void DisplayList::FillVerticalGradient(const Rect& rect, Color top, Color bottom) {
  Add(MakeCall(Kind::Gradient, rect, top, bottom));
}

void DisplayList::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle) {
  Call c = MakeCall(Kind::Sprite, dst, tint);
  c.value = angle;
  c.sprite = &sprite;
  // Vector art is rasterised at the size it is drawn and copied pixel for pixel; pictures, turned
  // art and composites are resampled.
  c.wholeOnly = !sprite.vector || Turned(angle) || !sprite.layers.empty();
  Add(c);
}

void DisplayList::DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign align,
                           Color color) {
  Call c = MakeCall(Kind::Text, box, color);
  c.align = align;
  c.bold = style.bold;
  c.value = style.pixelSize;
  c.text = text;
  Add(c);
}

Vec2 DisplayList::MeasureText(std::string_view text, const TextStyle& style) {
  return target_ ? target_->MeasureText(text, style) : Vec2{0, style.pixelSize};
}

void DisplayList::SetClip(const Rect& rect) { Add(MakeCall(Kind::SetClip, rect)); }

void DisplayList::ClearClip() { Add(MakeCall(Kind::ClearClip)); }

bool DisplayList::SaveScreenshot(const std::string& path) {
  Log::Error("No screenshot written to " + path + ": a display list keeps no pixels");
  return false;
}

void DisplayList::Draw(Renderer& r, const Call& c, const PixelRect* area) {
  switch (c.kind) {
    case Kind::Clear:
      // A clear ignores the clip; inside an area it is an unblended fill of the area.
      if (area) r.FillRect(area->ToRect(), c.color);
      else r.Clear(c.color);
      break;
    case Kind::FillRect: r.FillRect(c.rect, c.color); break;
    case Kind::FillRoundedRect: r.FillRoundedRect(c.rect, c.value, c.color); break;
    case Kind::Gradient: r.FillVerticalGradient(c.rect, c.color, c.color2); break;
    case Kind::Sprite: r.DrawSprite(*c.sprite, c.rect, c.color, c.value); break;
    case Kind::Text: r.DrawText(c.text, TextStyle{c.value, c.bold}, c.rect, c.align, c.color); break;
    case Kind::SetClip: r.SetClip(c.rect); break;
    case Kind::ClearClip: r.ClearClip(); break;
  }
}

void DisplayList::Replay() {
  if (!target_) return;
  // The clip in force where the replay starts (a clear is drawn whole, but a clip set before it
  // holds for the calls after it).
  const PixelRect clip = firstShown_ < calls_.size() ? calls_[firstShown_].clip : Output();
  if (clip == Output()) target_->ClearClip();
  else target_->SetClip(clip.ToRect());
  for (size_t i = firstShown_; i < calls_.size(); ++i) Draw(calls_[i], nullptr);
}

void DisplayList::ReplayEveryCall(Renderer& other) const {
  other.ClearClip();
  for (const Call& c : calls_) Draw(other, c, nullptr);
  other.ClearClip();
}

void DisplayList::PrepareHidden() {
  if (!target_) return;
  // Told once for the same hidden calls.
  uint64_t h = MixValue(FNV_OFFSET, firstShown_);
  for (size_t i = 0; i < firstShown_; ++i) h = MixValue(h, calls_[i].hash);
  if (h == preparedHidden_) return;
  preparedHidden_ = h;
  for (size_t i = 0; i < firstShown_; ++i)
    if (calls_[i].kind == Kind::Sprite && calls_[i].value == 0) target_->Prepare(*calls_[i].sprite, calls_[i].rect);
}

void DisplayList::AddChange(const PixelRect& r) {
  const PixelRect c = r.Intersect(Output());
  if (c.Empty()) return;
  for (const PixelRect& have : changes_)
    if (have.Contains(c)) return;
  changes_.push_back(c);
}

// Overlapping areas become one; then the closest pairs until only a few are left.
void DisplayList::MergeChanges() {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < changes_.size() && !merged; ++i)
      for (size_t j = i + 1; j < changes_.size() && !merged; ++j) {
        const PixelRect u = changes_[i].Union(changes_[j]);
        if (changes_[i].Intersects(changes_[j]) || u.Area() <= changes_[i].Area() + changes_[j].Area()) {
          changes_[i] = u;
          changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
  while (changes_.size() > MAX_CHANGED_AREAS) {
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < changes_.size(); ++i)
      for (size_t j = i + 1; j < changes_.size(); ++j) {
        const long growth = changes_[i].Union(changes_[j]).Area() - changes_[i].Area() - changes_[j].Area();
        if (best < 0 || growth < best) best = growth, bi = i, bj = j;
      }
    changes_[bi] = changes_[bi].Union(changes_[bj]);
    changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(bj));
  }
}

const std::vector<PixelRect>& DisplayList::Changes(const std::vector<PixelRect>& alsoRedraw) {
  changes_.clear();
  const PixelRect output = Output();
  if (!target_ || output.Empty()) return changes_;
  bool whole = !haveDrawn_ || drawnWidth_ != Width() || drawnHeight_ != Height();
  // A clear that leaves transparency cannot be redrawn in parts.
  for (const Call& c : calls_)
    if (c.kind == Kind::Clear && !Opaque(c.color.a)) whole = true;
  if (!whole) {
    auto same = [&](size_t now, size_t before) {
      return calls_[now].hash == drawn_[before].hash && calls_[now].reach == drawn_[before].reach;
    };
    if (calls_.size() == drawn_.size()) {
      for (size_t i = 0; i < calls_.size(); ++i)
        if (!same(i, i)) {
          AddChange(calls_[i].reach);
          AddChange(drawn_[i].reach);
        }
    } else {
      size_t head = 0;
      const size_t shorter = std::min(calls_.size(), drawn_.size());
      while (head < shorter && same(head, head)) ++head;
      size_t tail = 0;
      while (tail < shorter - head && same(calls_.size() - 1 - tail, drawn_.size() - 1 - tail)) ++tail;
      for (size_t i = head; i + tail < calls_.size(); ++i) AddChange(calls_[i].reach);
      for (size_t i = head; i + tail < drawn_.size(); ++i) AddChange(drawn_[i].reach);
    }
    for (const PixelRect& r : alsoRedraw) AddChange(r);
    MergeChanges();
    // An area that reaches into resampled art takes all of it, so the art is never drawn in parts
    // that might not meet; that may join areas, so until nothing grows.
    for (int round = 0; round < 8; ++round) {
      bool grew = false;
      for (PixelRect& area : changes_)
        for (const Call& c : calls_)
          if (c.wholeOnly && c.reach.Intersects(area) && !area.Contains(c.reach)) {
            area = area.Union(c.reach).Intersect(output);
            grew = true;
          }
      if (!grew) break;
      MergeChanges();
    }
    long area = 0;
    for (const PixelRect& r : changes_) area += r.Area();
    if (area * 100 > output.Area() * WHOLE_OUTPUT_PERCENT) whole = true;
  }
  if (whole) {
    changes_.clear();
    changes_.push_back(output);
  }
  return changes_;
}

void DisplayList::ReplayAreas(const std::vector<PixelRect>& areas) {
  if (!target_) return;
  for (const PixelRect& area : areas) {
    // Everything under the last opaque cover of the area stays hidden.
    size_t start = firstShown_;
    for (size_t i = calls_.size(); i-- > firstShown_;)
      if (calls_[i].cover.Contains(area)) {
        start = i;
        break;
      }
    // Calls are drawn inside the area and the clip in force; nothing while those do not meet.
    PixelRect clip = start < calls_.size() ? calls_[start].clip.Intersect(area) : area;
    target_->SetClip(clip.ToRect());
    for (size_t i = start; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.kind == Kind::SetClip || c.kind == Kind::ClearClip) {
        clip = c.clip.Intersect(area);
        if (!clip.Empty()) target_->SetClip(clip.ToRect());
      } else if (c.kind == Kind::Clear) {
        // A clear ignores the clip: the whole area is filled, and the clip comes back.
        target_->SetClip(area.ToRect());
        Draw(c, &area);
        if (!clip.Empty()) target_->SetClip(clip.ToRect());
      } else if (!clip.Empty() && c.reach.Intersects(clip)) {
        Draw(c, &clip);
      }
    }
  }
  target_->ClearClip();
}

void DisplayList::KeepAsDrawn() {
  drawn_.clear();
  for (const Call& c : calls_) drawn_.push_back({c.hash, c.reach});
  haveDrawn_ = true;
  drawnWidth_ = Width();
  drawnHeight_ = Height();
}

}  // namespace mavrel::engine
