#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <numbers>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/sdl/SvgRaster.h"

namespace mavrel::engine::sdl {
namespace {

constexpr int MAX_LAYER_DEPTH = 16;        // composites nest; deeper means a cycle or a mistake
constexpr int MAX_TEXTURE_SIDE = 4096;     // art is never rasterised larger than this
constexpr std::size_t FAILED_TEXTS_KEPT = 256;
constexpr std::size_t MAX_SIZES_PER_FILE = 8;  // sizes of one SVG remembered for reuse
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_ARGB8888;
// A window's frame rasterises art on the main thread up to about this much work (pixels times the
// document's shapes, some 3 ms); larger art, or art beyond that, is made on workers meanwhile.
constexpr long SYNC_RASTER_PER_FRAME = 800000;
constexpr int RASTER_WORKERS = 3;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Rounds both edges so that shapes sharing an edge meet without a gap or an overlap.
SDL_Rect SnapRect(const Rect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Builds a cache key into `out`, reusing its storage so that lookups allocate nothing.
void SvgKey(std::string& out, const std::string& file, int width, int height) {
  char size[32];
  const int n = std::snprintf(size, sizeof size, "\x1f%dx%d", width, height);
  out.assign(file);
  out.append(size, static_cast<size_t>(std::max(0, n)));
}

void TextKey(std::string& out, std::string_view text, int points, bool bold) {
  char size[16];
  const int n = std::snprintf(size, sizeof size, "\x1f%d%c", points, bold ? 'b' : 'r');
  out.assign(text);
  out.append(size, static_cast<size_t>(std::max(0, n)));
}

bool IsRotated(float angle) { return std::fmod(angle, 360.0f) != 0.0f; }

// Row `y` of a vertical gradient `height` rows tall, as an ARGB8888 pixel.
Uint32 GradientTexel(SDL_Color top, SDL_Color bottom, int y, int height) {
  const float f = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
  auto mix = [f](Uint8 a, Uint8 b) {
    return static_cast<Uint32>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * f));
  };
  return (mix(top.a, bottom.a) << 24) | (mix(top.r, bottom.r) << 16) | (mix(top.g, bottom.g) << 8) | mix(top.b, bottom.b);
}

// Rotates `p` about `centre` by `degrees`, clockwise on a y-down screen.
Vec2 Rotate(Vec2 p, Vec2 centre, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(rad), s = std::sin(rad);
  const Vec2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

void SetTint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(RendererPtr renderer) {
  std::unique_ptr<SdlRenderer> self(new SdlRenderer());
  if (!self->libraries_.Ok() || !renderer) return nullptr;
  self->renderer_ = std::move(renderer);
  self->window_ = true;
  self->rasterQueue_ = std::make_unique<SvgRasterQueue>(RASTER_WORKERS);
  // Frames are drawn straight into the window: a screenshot is read before the frame is shown.
  self->useFrameTexture_ = false;
  self->SetUp();
  self->SyncOutputSize();
  return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindowSurface(SDL_Window* window) {
  std::unique_ptr<SdlRenderer> self(new SdlRenderer());
  if (!self->libraries_.Ok() || !window) return nullptr;
  self->surfaceWindow_ = window;
  self->window_ = true;
  self->rasterQueue_ = std::make_unique<SvgRasterQueue>(RASTER_WORKERS);
  self->useFrameTexture_ = false;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  if (!self->MakeSurfaceTarget(std::max(1, w), std::max(1, h))) return nullptr;
  return self;
}

bool SdlRenderer::MakeSurfaceTarget(int width, int height) {
  // Textures belong to the renderer that made them: they go before it does.
  sprites_.Clear();
  texts_.Clear();
  renderer_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PIXEL_FORMAT));
  if (!surface_) {
    Log::Error(std::string("Window picture: could not make a surface: ") + SDL_GetError());
    return false;
  }
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    Log::Error(std::string("Window picture: could not make a software renderer: ") + SDL_GetError());
    surface_.reset();
    return false;
  }
  frameW_ = width;
  frameH_ = height;
  SetUp();
  ApplyClip();
  needsRedraw_ = true;
  return true;
}

void SdlRenderer::ShowOnWindow(const SDL_Rect* rects, int count) {
  SDL_RenderFlush(renderer_.get());  // queued drawing reaches the picture first
  SDL_Surface* shown = SDL_GetWindowSurface(surfaceWindow_);
  if (!shown) {
    Log::Warning(std::string("Could not show the frame: no window surface: ") + SDL_GetError());
    needsRedraw_ = true;
    return;
  }
  // A window surface SDL made anew (after a resize or a fullscreen switch) holds nothing yet: all of
  // the picture is handed over. One of another size than the picture (the window changed after the
  // picture followed it) gets what fits, and the next frame is drawn whole at the new size.
  const SDL_Rect bounds{0, 0, std::min(shown->w, surface_->w), std::min(shown->h, surface_->h)};
  if (shown->w != surface_->w || shown->h != surface_->h) needsRedraw_ = true;
  if (shown != shownSurface_ || shown->w != shownW_ || shown->h != shownH_) {
    shownSurface_ = shown;
    shownW_ = shown->w;
    shownH_ = shown->h;
    rects = &bounds;
    count = 1;
  }
  // The window's surface holds the same 32-bit layout (its alpha unused): rows are copied as they are.
  const bool sameLayout = shown->format->format == PIXEL_FORMAT || shown->format->format == SDL_PIXELFORMAT_RGB888;
  const bool lock = SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) == 0;
  shownRects_.clear();
  for (int i = 0; i < count; ++i) {
    SDL_Rect from = rects[i];
    if (!SDL_IntersectRect(&from, &bounds, &from)) continue;
    shownRects_.push_back(from);
    if (sameLayout) {
      for (int y = from.y; y < from.y + from.h; ++y) {
        std::memcpy(static_cast<Uint8*>(shown->pixels) + static_cast<std::ptrdiff_t>(y) * shown->pitch + from.x * 4,
                    static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch + from.x * 4,
                    static_cast<size_t>(from.w) * 4);
      }
    } else {
      SDL_Rect to = from;
      SDL_BlitSurface(surface_.get(), &from, shown, &to);
    }
  }
  if (lock) SDL_UnlockSurface(shown);
  // Only rectangles inside the window's surface: the window system refuses others.
  if (!shownRects_.empty()) SDL_UpdateWindowSurfaceRects(surfaceWindow_, shownRects_.data(), static_cast<int>(shownRects_.size()));
}

void SdlRenderer::PresentAreas(const std::vector<PixelRect>& areas) {
  if (!surfaceWindow_ || areas.empty()) {
    Present();
    return;
  }
  ++frameCount_;
  syncRasterLeft_ = SYNC_RASTER_PER_FRAME;
  needsRedraw_ = false;
  areaRects_.clear();
  for (const PixelRect& a : areas) areaRects_.push_back({a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0});
  ShowOnWindow(areaRects_.data(), static_cast<int>(areaRects_.size()));
  SyncOutputSize();
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("Off-screen renderer: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> self(new SdlRenderer());
  if (!self->libraries_.Ok()) return nullptr;
  self->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PIXEL_FORMAT));
  if (!self->surface_) {
    Log::Error(std::string("Off-screen renderer: could not make a target surface: ") + SDL_GetError());
    return nullptr;
  }
  self->renderer_.reset(SDL_CreateSoftwareRenderer(self->surface_.get()));
  if (!self->renderer_) {
    Log::Error(std::string("Off-screen renderer: could not make a software renderer: ") + SDL_GetError());
    return nullptr;
  }
  self->frameW_ = width;
  self->frameH_ = height;
  self->SetUp();
  return self;
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetUp() {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    const int limit = std::min(info.max_texture_width > 0 ? info.max_texture_width : MAX_TEXTURE_SIDE,
                               info.max_texture_height > 0 ? info.max_texture_height : MAX_TEXTURE_SIDE);
    maxTextureSize_ = std::min(limit, MAX_TEXTURE_SIDE);
  }
}

int SdlRenderer::Width() const { return frameW_; }
int SdlRenderer::Height() const { return frameH_; }

void SdlRenderer::SyncOutputSize() {
  if (!window_) return;
  if (surfaceWindow_) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(surfaceWindow_, &w, &h);
    if (w > 0 && h > 0 && (w != frameW_ || h != frameH_)) MakeSurfaceTarget(w, h);
    return;
  }
  // While the frame texture is the target, SDL reports its size instead of the window's.
  int w = 0, h = 0;
  if (frame_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  const int failed = SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  if (frame_) {
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    ApplyClip();  // a new target starts unclipped
  }
  if (failed != 0 || w <= 0 || h <= 0) return;
  if (w == frameW_ && h == frameH_ && (frame_ || !useFrameTexture_)) return;
  frameW_ = w;
  frameH_ = h;
  if (!useFrameTexture_) return;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  frame_.reset();
  if (SDL_RenderTargetSupported(renderer_.get())) {
    frame_.reset(SDL_CreateTexture(renderer_.get(), PIXEL_FORMAT, SDL_TEXTUREACCESS_TARGET, w, h));
  }
  if (!frame_ || SDL_SetRenderTarget(renderer_.get(), frame_.get()) != 0) {
    Log::Warning(std::string("Drawing straight to the window; a screenshot must be taken before the frame is "
                             "shown (no frame texture: ") + SDL_GetError() + ")");
    useFrameTexture_ = false;
    frame_.reset();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return;
  }
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  ApplyClip();
}

void SdlRenderer::OnDeviceReset() {
  sprites_.Clear();
  texts_.Clear();
  if (!window_ || surfaceWindow_) return;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  frame_.reset();
  SyncOutputSize();
}

void SdlRenderer::Clear(Color color) {
  SetDrawColor(color);
  SDL_RenderClear(renderer_.get());
}

// Opaque fills need no blending, which saves the software renderer most of its work.
void SdlRenderer::SetDrawColor(Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
  SDL_SetRenderDrawBlendMode(renderer_.get(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  if (color.a <= 0) return;
  const SDL_Rect r = SnapRect(rect);
  if (r.w <= 0 || r.h <= 0) return;
  SetDrawColor(color);
  SDL_RenderFillRect(renderer_.get(), &r);
}

void SdlRenderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
  FillRoundedShape(rect, radius, color, 0);
}

// Upright: the four corners come from one cached anti-aliased disc texture, the rest is filled,
// all on whole pixels. Rotated: a cached mask of the whole shape is drawn turned.
void SdlRenderer::FillRoundedShape(const Rect& rect, float radius, Color color, float angle) {
  if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
  if (IsRotated(angle)) {
    const int w = std::clamp(static_cast<int>(std::lround(rect.w)), 1, maxTextureSize_ - 2);
    const int h = std::clamp(static_cast<int>(std::lround(rect.h)), 1, maxTextureSize_ - 2);
    SDL_Texture* mask = ShapeMask(w, h, std::clamp(radius, 0.0f, static_cast<float>(std::min(w, h)) / 2));
    if (!mask) return;
    SetTint(mask, color);
    // The mask has a clear border of one texel so that its turned outline is smooth too.
    const float padX = rect.w / static_cast<float>(w), padY = rect.h / static_cast<float>(h);
    const SDL_FRect dst{rect.x - padX, rect.y - padY, rect.w + 2 * padX, rect.h + 2 * padY};
    SDL_RenderCopyExF(renderer_.get(), mask, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    return;
  }
  const SDL_Rect r = SnapRect(rect);
  if (r.w <= 0 || r.h <= 0) return;
  const int corner = std::min({static_cast<int>(std::lround(radius)), std::min(r.w, r.h) / 2, maxTextureSize_ / 2});
  SDL_Texture* disc = corner >= 1 ? DiscTexture(corner) : nullptr;
  SetDrawColor(color);
  if (!disc) {
    SDL_RenderFillRect(renderer_.get(), &r);
    return;
  }
  const int k = corner;
  SetTint(disc, color);
  const SDL_Rect sources[4] = {{0, 0, k, k}, {k, 0, k, k}, {0, k, k, k}, {k, k, k, k}};
  const SDL_Rect targets[4] = {{r.x, r.y, k, k}, {r.x + r.w - k, r.y, k, k}, {r.x, r.y + r.h - k, k, k},
                               {r.x + r.w - k, r.y + r.h - k, k, k}};
  for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer_.get(), disc, &sources[i], &targets[i]);
  // The rest as three rectangles that do not overlap, so translucent colours stay even.
  const SDL_Rect fills[3] = {{r.x + k, r.y, r.w - 2 * k, r.h}, {r.x, r.y + k, k, r.h - 2 * k},
                             {r.x + r.w - k, r.y + k, k, r.h - 2 * k}};
  for (const SDL_Rect& f : fills) {
    if (f.w > 0 && f.h > 0) SDL_RenderFillRect(renderer_.get(), &f);
  }
}

SDL_Texture* SdlRenderer::DiscTexture(int radius) {
  std::string& key = key_;
  SvgKey(key, "disc", radius, radius);
  if (TexturePtr* found = sprites_.Find(key)) return found->get();
  const int size = 2 * radius;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, PIXEL_FORMAT));
  if (!surface) return nullptr;
  const float centre = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre, dy = static_cast<float>(y) + 0.5f - centre;
      const float distance = std::sqrt(dx * dx + dy * dy) - centre;
      row[x] = (static_cast<Uint32>(ToByte(0.5f - distance)) << 24) | 0x00ffffffu;
    }
  }
  TexturePtr texture = MakeTexture(surface.get(), "rounded corner");
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return sprites_.Insert(key, std::move(texture), static_cast<std::size_t>(size) * size * 4).get();
}

SDL_Texture* SdlRenderer::ShapeMask(int width, int height, float radius) {
  const int quarterPixels = static_cast<int>(std::lround(radius * 4));
  std::string& key = key_;
  SvgKey(key, "mask", width, height);
  key += 'r';
  key += std::to_string(quarterPixels);
  if (TexturePtr* found = sprites_.Find(key)) return found->get();
  const int w = width + 2, h = height + 2;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, PIXEL_FORMAT));
  if (!surface) return nullptr;
  const float r = static_cast<float>(quarterPixels) / 4;
  const float halfW = static_cast<float>(width) / 2, halfH = static_cast<float>(height) / 2;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x) {
      // Signed distance from the pixel centre to the rounded box, negative inside.
      const float qx = std::abs(static_cast<float>(x) + 0.5f - 1 - halfW) - (halfW - r);
      const float qy = std::abs(static_cast<float>(y) + 0.5f - 1 - halfH) - (halfH - r);
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      const float distance = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
      row[x] = (static_cast<Uint32>(ToByte(0.5f - distance)) << 24) | 0x00ffffffu;
    }
  }
  TexturePtr texture = MakeTexture(surface.get(), "rounded rectangle");
  if (!texture) return nullptr;
  return sprites_.Insert(key, std::move(texture), static_cast<std::size_t>(w) * h * 4).get();
}

void SdlRenderer::FillVerticalGradient(const Rect& rect, Color top, Color bottom) {
  if (top.a <= 0 && bottom.a <= 0) return;
  const SDL_Rect r = SnapRect(rect);
  if (r.w <= 0 || r.h <= 0) return;
  const SDL_Color t = ToSdl(top), b = ToSdl(bottom);
  if (!accelerated_) {
    // Software triangles with per-vertex colours are slow; a stretched one-pixel strip is not.
    const int stripHeight = std::min(r.h, maxTextureSize_);
    if (surface_ && t.a == 255 && b.a == 255 && stripHeight == r.h) {
      // Opaque, into the software picture: each row is one colour, filled straight into its
      // pixels (the same values the strip holds, a fraction of the work of stretching it).
      SDL_Rect shown = r;
      const SDL_Rect bounds{0, 0, surface_->w, surface_->h};
      if (!SDL_IntersectRect(&shown, &bounds, &shown)) return;
      if (clip_ && !SDL_IntersectRect(&shown, &*clip_, &shown)) return;
      SDL_RenderFlush(renderer_.get());
      // The picture's own clip is whatever SDL's renderer last drew with (it sets it lazily, for
      // its next command): the rows are clipped above, and filled whole.
      SDL_SetClipRect(surface_.get(), nullptr);
      for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const SDL_Rect row{shown.x, y, shown.w, 1};
        SDL_FillRect(surface_.get(), &row, GradientTexel(t, b, y - r.y, r.h));
      }
      return;
    }
    if (SDL_Texture* strip = GradientStrip(t, b, stripHeight)) {
      // Inside a clip only the rows that show are copied: SDL's own clipping of a stretched copy
      // samples differently, and a gradient drawn in parts must match the one drawn whole.
      SDL_Rect shown = r;
      if (clip_ && stripHeight == r.h && !SDL_IntersectRect(&r, &*clip_, &shown)) return;
      const SDL_Rect rows{0, shown.y - r.y, 1, shown.h};
      SDL_RenderCopy(renderer_.get(), strip, stripHeight == r.h ? &rows : nullptr, stripHeight == r.h ? &shown : &r);
      return;
    }
  }
  const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
  const SDL_Vertex vertices[4] = {
      {{x0, y0}, t, {0, 0}}, {{x1, y0}, t, {0, 0}}, {{x1, y1}, b, {0, 0}}, {{x0, y1}, b, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_.get(), nullptr, vertices, 4, indices, 6);
}

SDL_Texture* SdlRenderer::GradientStrip(SDL_Color top, SDL_Color bottom, int height) {
  char name[64];
  SDL_snprintf(name, sizeof name, "gradient\x1f%08x%08x%d",
               (top.r << 24) | (top.g << 16) | (top.b << 8) | top.a,
               (bottom.r << 24) | (bottom.g << 16) | (bottom.b << 8) | bottom.a, height);
  std::string& key = key_;
  key.assign(name);
  if (TexturePtr* found = sprites_.Find(key)) return found->get();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1, height, 32, PIXEL_FORMAT));
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* pixel = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    *pixel = GradientTexel(top, bottom, y, height);
  }
  TexturePtr texture = MakeTexture(surface.get(), "gradient");
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  if (top.a == 255 && bottom.a == 255) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return sprites_.Insert(key, std::move(texture), static_cast<std::size_t>(height) * 4).get();
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle) {
  DrawSpriteAt(sprite, dst, tint, angle, 0);
}

void SdlRenderer::DrawSpriteAt(const Sprite& sprite, const Rect& dst, Color tint, float angle, int depth) {
  if (dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
  const bool rotated = IsRotated(angle);

  if (sprite.file.empty()) {
    if (depth >= MAX_LAYER_DEPTH) {
      LogLoadFailure(sprite.name, "composite sprite nested deeper than " + std::to_string(MAX_LAYER_DEPTH));
      return;
    }
    const Vec2 centre = dst.Center();
    for (const SpriteLayer& layer : sprite.layers) {
      Rect r{dst.x + layer.rect.x * dst.w, dst.y + layer.rect.y * dst.h, layer.rect.w * dst.w,
             layer.rect.h * dst.h};
      if (rotated) {
        const Vec2 c = Rotate(r.Center(), centre, angle);
        r.x = c.x - r.w / 2;
        r.y = c.y - r.h / 2;
      }
      const Color t = Multiply(tint, layer.tint);
      const float a = angle + layer.angle;
      if (layer.sprite) {
        DrawSpriteAt(*layer.sprite, r, t, a, depth + 1);
      } else if (layer.cornerRadius <= 0 && !IsRotated(a)) {
        FillRect(r, t);
      } else {
        FillRoundedShape(r, layer.cornerRadius * std::min(r.w, r.h), t, a);
      }
    }
    return;
  }

  SDL_FRect target;
  int pixelW, pixelH;
  SDL_Rect part;
  if (!Placement(sprite, dst, rotated, target, pixelW, pixelH, part)) return;
  const float reach = rotated ? std::sqrt(target.w * target.w + target.h * target.h) / 2 : 0;
  const float cx = target.x + target.w / 2, cy = target.y + target.h / 2;
  const float hw = rotated ? reach : target.w / 2, hh = rotated ? reach : target.h / 2;
  const PixelRect shownAt = PixelRect{static_cast<int>(std::floor(cx - hw)) - 2, static_cast<int>(std::floor(cy - hh)) - 2,
                                      static_cast<int>(std::ceil(cx + hw)) + 2, static_cast<int>(std::ceil(cy + hh)) + 2}
                                .Intersect({0, 0, frameW_, frameH_});
  SDL_Texture* texture = sprite.vector ? SvgTexture(sprite.file, pixelW, pixelH, part, shownAt) : PngTexture(sprite.file);
  if (!texture) return;
  SetTint(texture, tint);
  // Opaque art is copied while it is drawn fully opaque and upright, blended otherwise.
  const bool copy = !rotated && ToByte(tint.a) == 255 && IsOpaque(sprite);
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (rotated) {
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &target, angle, nullptr, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopyF(renderer_.get(), texture, nullptr, &target);
  }
}

bool SdlRenderer::Placement(const Sprite& sprite, const Rect& dst, bool rotated, SDL_FRect& target, int& pixelW,
                            int& pixelH, SDL_Rect& part) const {
  // Unrotated art lands on whole pixels at exactly its rasterised size, so it stays sharp.
  target = {dst.x, dst.y, dst.w, dst.h};
  if (rotated) {
    pixelW = std::max(1, static_cast<int>(std::lround(dst.w)));
    pixelH = std::max(1, static_cast<int>(std::lround(dst.h)));
    part = {0, 0, pixelW, pixelH};
  } else {
    const SDL_Rect snapped = SnapRect(dst);
    if (snapped.w <= 0 || snapped.h <= 0) return false;
    SDL_Rect drawn = snapped;
    // Art larger than the whole output (a backdrop that also fills other screen shapes) is made
    // and drawn only where it shows.
    const SDL_Rect output{0, 0, frameW_, frameH_};
    if (sprite.vector && static_cast<long>(snapped.w) * snapped.h > static_cast<long>(frameW_) * frameH_ &&
        !SDL_IntersectRect(&snapped, &output, &drawn)) {
      return false;
    }
    target = {static_cast<float>(drawn.x), static_cast<float>(drawn.y), static_cast<float>(drawn.w),
              static_cast<float>(drawn.h)};
    part = {drawn.x - snapped.x, drawn.y - snapped.y, drawn.w, drawn.h};
    pixelW = snapped.w;
    pixelH = snapped.h;
  }
  if (pixelW > maxTextureSize_ || pixelH > maxTextureSize_) {
    // Beyond what a texture holds: the shown part at most that large, stretched.
    pixelW = std::min(part.w, maxTextureSize_);
    pixelH = std::min(part.h, maxTextureSize_);
    part = {0, 0, pixelW, pixelH};
  }
  return true;
}

void SdlRenderer::Prepare(const Sprite& sprite, const Rect& dst) {
  if (!rasterQueue_ || !sprite.vector || sprite.file.empty() || failedFiles_.count(sprite.file)) return;
  SDL_FRect target;
  int pixelW, pixelH;
  SDL_Rect part;
  if (!Placement(sprite, dst, false, target, pixelW, pixelH, part)) return;
  SvgKey(key_, sprite.file, pixelW, pixelH);
  if (!(part.x == 0 && part.y == 0 && part.w == pixelW && part.h == pixelH)) {
    char crop[64];
    const int n = std::snprintf(crop, sizeof crop, "@%d,%d,%dx%d", part.x, part.y, part.w, part.h);
    key_.append(crop, static_cast<size_t>(std::max(0, n)));
  }
  if (sprites_.Find(key_) || waiting_.count(key_)) return;
  // Only art that has no raster yet and none on the way: art that moves or changes size while
  // hidden would otherwise be made again and again, and a stand-in covers it once it shows.
  const bool whole = part.x == 0 && part.y == 0 && part.w == pixelW && part.h == pixelH;
  if (whole) {
    auto sizes = svgSizes_.find(sprite.file);
    if (sizes != svgSizes_.end() && !sizes->second.rasters.empty()) return;
  }
  for (const auto& [key, w] : waiting_)
    if (w.file == sprite.file) return;
  const std::string* data = SvgData(sprite.file);
  if (!data) return;
  const std::string key = key_;
  if (rasterQueue_->Request(key, *data, pixelW, pixelH, part)) waiting_[key] = Waiting{sprite.file, pixelW, pixelH, whole, {}};
}

bool SdlRenderer::HasStaleAreas() const { return !stale_.empty() || !waiting_.empty(); }

void SdlRenderer::TakeStaleAreas(std::vector<PixelRect>& into) {
  CollectRasters();
  Renderer::TakeStaleAreas(into);
}

void SdlRenderer::CollectRasters() {
  if (!rasterQueue_ || waiting_.empty()) return;
  finished_.clear();
  rasterQueue_->TakeFinished(finished_);
  for (SvgRasterQueue::Finished& done : finished_) {
    auto it = waiting_.find(done.key);
    if (it == waiting_.end()) continue;
    Waiting& w = it->second;
    if (!done.surface) {
      LogLoadFailure(w.file, done.error);
    } else if (TexturePtr texture = MakeArtTexture(done.surface.get(), w.file)) {
      if (w.whole) {
        SvgSizes& sizes = svgSizes_[w.file];
        if (sizes.rasters.size() >= MAX_SIZES_PER_FILE) sizes.rasters.erase(sizes.rasters.begin());
        sizes.rasters.emplace_back(w.width, w.height);
      }
      const std::size_t bytes = static_cast<std::size_t>(done.surface->w) * static_cast<std::size_t>(done.surface->h) * 4;
      sprites_.Insert(done.key, std::move(texture), bytes);
    }
    stale_.insert(stale_.end(), w.areas.begin(), w.areas.end());
    waiting_.erase(it);
  }
  finished_.clear();
}

TexturePtr SdlRenderer::MakeTexture(SDL_Surface* surface, const std::string& what) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_.get(), surface));
  if (!texture) {
    LogLoadFailure(what, std::string("could not make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// A size first asked for in this frame is drawn from a larger raster of the file when there is one,
// or from a smaller one while the file is animating, so art that grows or shrinks every frame is
// rasterised again only once its size holds. Art made only where it shows (`part` smaller than the
// whole) has no stand-ins.
SDL_Texture* SdlRenderer::SvgTexture(const std::string& file, int width, int height, const SDL_Rect& part,
                                     const PixelRect& shownAt) {
  const bool whole = part.x == 0 && part.y == 0 && part.w == width && part.h == height;
  SvgSizes& sizes = svgSizes_[file];
  if (sizes.frame != frameCount_) {
    if (sizes.frame + 1 == frameCount_) {
      sizes.lastFrame.swap(sizes.thisFrame);
    } else {
      sizes.lastFrame.clear();
    }
    sizes.thisFrame.clear();
    sizes.frame = frameCount_;
  }
  const std::pair<int, int> size{width, height};
  if (whole && sizes.thisFrame.size() < MAX_SIZES_PER_FILE &&
      std::find(sizes.thisFrame.begin(), sizes.thisFrame.end(), size) == sizes.thisFrame.end()) {
    sizes.thisFrame.push_back(size);
  }

  std::string& key = key_;
  SvgKey(key, file, width, height);
  if (!whole) {
    char crop[64];
    const int n = std::snprintf(crop, sizeof crop, "@%d,%d,%dx%d", part.x, part.y, part.w, part.h);
    key.append(crop, static_cast<size_t>(std::max(0, n)));
  }
  if (TexturePtr* found = sprites_.Find(key)) return found->get();
  if (failedFiles_.count(file)) return nullptr;

  // A raster of another size of the same file, the closest larger one first.
  SDL_Texture* larger = nullptr;
  SDL_Texture* smaller = nullptr;
  auto findOthers = [&] {
    long largerArea = 0, smallerArea = 0;
    std::erase_if(sizes.rasters, [&](const std::pair<int, int>& r) {
      SvgKey(probe_, file, r.first, r.second);
      TexturePtr* cached = sprites_.Find(probe_);
      if (!cached) return true;
      const long area = static_cast<long>(r.first) * r.second;
      if (r.first >= width && r.second >= height) {
        if (!larger || area < largerArea) larger = cached->get(), largerArea = area;
      } else if (!smaller || area > smallerArea) {
        smaller = cached->get(), smallerArea = area;
      }
      return false;
    });
  };

  auto waiting = waiting_.find(key);
  if (waiting != waiting_.end()) {
    // Being made on a worker: drawn again where it shows once it is; meanwhile another size of it.
    if (waiting->second.areas.size() < 16) waiting->second.areas.push_back(shownAt);
    if (!whole) return nullptr;
    findOthers();
    return larger ? larger : smaller;
  }

  const bool steady = std::find(sizes.lastFrame.begin(), sizes.lastFrame.end(), size) != sizes.lastFrame.end();
  if (whole && !steady && !exactArt_) {
    const bool animating = !sizes.lastFrame.empty();
    findOthers();
    if (larger || (smaller && animating)) {
      stale_.push_back(shownAt);  // drawn again with its own raster when its size holds
      return larger ? larger : smaller;
    }
  }

  const std::string* data = SvgData(file);
  if (!data) return nullptr;
  if (rasterQueue_ && frameCount_ > 0) {
    // Roughly what the raster costs: its pixels times the document's shapes.
    const long shapes = std::max<long>(1, std::count(data->begin(), data->end(), '<') - 1);
    const long cost = static_cast<long>(part.w) * part.h * shapes;
    if (cost > syncRasterLeft_) {
      const std::string made = key;
      if (rasterQueue_->Request(made, *data, width, height, part)) {
        waiting_[made] = Waiting{file, width, height, whole, {shownAt}};
      }
      if (!whole) return nullptr;
      findOthers();
      return larger ? larger : smaller;
    }
    syncRasterLeft_ -= cost;
  }
  SurfacePtr surface = RasteriseSvg(*data, width, height, part);
  if (!surface) {
    LogLoadFailure(file, IMG_GetError());
    return nullptr;
  }
  TexturePtr texture = MakeArtTexture(surface.get(), file);
  if (!texture) return nullptr;
  if (whole) {
    if (sizes.rasters.size() >= MAX_SIZES_PER_FILE) sizes.rasters.erase(sizes.rasters.begin());
    sizes.rasters.push_back(size);
  }
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return sprites_.Insert(key, std::move(texture), bytes).get();
}

const std::string* SdlRenderer::SvgData(const std::string& file) {
  if (const std::string* data = svgFiles_.Find(file)) return data;
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  if (!in) {
    LogLoadFailure(file, SDL_GetError());
    return nullptr;
  }
  std::size_t length = 0;
  void* bytes = SDL_LoadFile_RW(in, &length, 1);
  if (!bytes) {
    LogLoadFailure(file, SDL_GetError());
    return nullptr;
  }
  std::string text(static_cast<const char*>(bytes), length);
  SDL_free(bytes);
  return &svgFiles_.Insert(file, std::move(text), length);
}

SDL_Texture* SdlRenderer::PngTexture(const std::string& file) {
  std::string& key = key_;
  key.assign("png\x1f");
  key += file;
  if (TexturePtr* found = sprites_.Find(key)) return found->get();
  if (failedFiles_.count(file)) return nullptr;
  SurfacePtr surface(IMG_Load(file.c_str()));
  if (!surface) {
    LogLoadFailure(file, IMG_GetError());
    return nullptr;
  }
  TexturePtr texture = MakeArtTexture(surface.get(), file);
  if (!texture) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  return sprites_.Insert(key, std::move(texture), bytes).get();
}

// Art with no transparent pixel is copied instead of blended: the same picture, a fraction of the
// work for the software renderer. In software it is also kept without an alpha channel, so that
// drawing it translucent (a cross-fade, a panel fading) takes SDL's fast path for a surface alpha.
TexturePtr SdlRenderer::MakeArtTexture(SDL_Surface* surface, const std::string& file) {
  bool opaque = surface->format->Amask != 0 || SDL_ISPIXELFORMAT_ALPHA(surface->format->format);
  SurfacePtr argb;
  if (opaque) {
    argb.reset(SDL_ConvertSurfaceFormat(surface, PIXEL_FORMAT, 0));
    opaque = argb != nullptr;
    for (int y = 0; opaque && y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * argb->pitch);
      for (int x = 0; x < argb->w; ++x)
        if ((row[x] >> 24) != 0xffu) {
          opaque = false;
          break;
        }
    }
  } else {
    opaque = true;  // no alpha channel at all
  }
  SurfacePtr plain;
  if (opaque && !accelerated_) plain.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0));
  TexturePtr texture = MakeTexture(plain ? plain.get() : surface, file);
  if (!texture) return nullptr;
  if (opaque) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  auto it = opaqueFiles_.find(file);
  // A file is opaque only if every raster of it is (a shape's edge may fall differently by size).
  if (it == opaqueFiles_.end()) opaqueFiles_.emplace(file, opaque);
  else it->second = it->second && opaque;
  return texture;
}

void SdlRenderer::LogLoadFailure(const std::string& file, const std::string& reason) {
  if (!failedFiles_.insert(file).second) return;
  Log::Error("Could not draw sprite " + file + ": " + reason);
}

const SdlRenderer::TextTexture* SdlRenderer::TextTextureFor(std::string_view text, const TextStyle& style) {
  const int points = fonts_.PointSizeFor(style.pixelSize, style.bold);
  std::string& key = textKey_;
  TextKey(key, text, points, style.bold);
  if (TextTexture* found = texts_.Find(key)) return found;
  if (failedTexts_.count(key)) return nullptr;

  FontFace* face = fonts_.Get(points, style.bold);
  if (!face) return nullptr;
  const std::string line(text);
  SurfacePtr surface(TTF_RenderUTF8_Blended(face->font.get(), line.c_str(), SDL_Color{255, 255, 255, 255}));
  TexturePtr texture;
  bool readable = false;
  if (surface && surface_ && surface->format->format == PIXEL_FORMAT) {
    // In software the text's own pixels stay readable, so that a tinted copy can be blended by hand.
    texture.reset(SDL_CreateTexture(renderer_.get(), PIXEL_FORMAT, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h));
    readable = texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) == 0;
    if (!readable) texture.reset();
  }
  if (surface && !texture) {
    texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()));
  }
  if (!texture) {
    if (failedTexts_.size() >= FAILED_TEXTS_KEPT) failedTexts_.clear();
    failedTexts_.insert(key);
    Log::Error("Could not draw text \"" + line + "\": " + (surface ? SDL_GetError() : TTF_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  TextTexture made;
  made.texture = std::move(texture);
  made.readable = readable;
  made.w = surface->w;
  made.h = surface->h;
  made.capTop = static_cast<float>(face->ascent) - face->capHeight;
  made.capHeight = face->capHeight;
  const std::size_t bytes = static_cast<std::size_t>(made.w) * static_cast<std::size_t>(made.h) * 4;
  return &texts_.Insert(key, std::move(made), bytes);
}

// Capital letters and digits (the game's labels) are centred on the box's middle line.
void SdlRenderer::DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign align,
                           Color color) {
  if (text.empty() || color.a <= 0 || style.pixelSize <= 0) return;
  const TextTexture* t = TextTextureFor(text, style);
  if (!t) return;
  float x = box.x;
  if (align == TextAlign::Center) x = box.x + (box.w - static_cast<float>(t->w)) / 2;
  if (align == TextAlign::Right) x = box.x + box.w - static_cast<float>(t->w);
  const float y = box.y + box.h / 2 - t->capHeight / 2 - t->capTop;
  const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(t->w), static_cast<float>(t->h)};
  const SDL_Color tint = ToSdl(color);
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  if (t->readable && tinted && BlendTinted(*t, static_cast<int>(target.x), static_cast<int>(target.y), tint)) return;
  SetTint(t->texture.get(), color);
  SDL_RenderCopyF(renderer_.get(), t->texture.get(), nullptr, &target);
}

// SDL's software blend of a tinted texture, worked out per channel in whole numbers: the tint
// first, then the colour weighted by the alpha, then over the target. Texels with no coverage
// leave the target as it is, which is what that arithmetic gives for them too.
bool SdlRenderer::BlendTinted(const TextTexture& t, int x, int y, SDL_Color color) {
  SDL_Rect area{x, y, t.w, t.h};
  const SDL_Rect bounds{0, 0, surface_->w, surface_->h};
  if (!SDL_IntersectRect(&area, &bounds, &area)) return true;
  if (clip_ && !SDL_IntersectRect(&area, &*clip_, &area)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t.texture.get(), nullptr, &pixels, &pitch) != 0) return false;
  SDL_RenderFlush(renderer_.get());  // what was drawn before lands first
  const unsigned mr = color.r, mg = color.g, mb = color.b, ma = color.a;
  // The texel's alpha after the tint's, looked up rather than worked out for every texel.
  std::array<Uint8, 256> alphaOf;
  for (unsigned a = 0; a < 256; ++a) alphaOf[a] = static_cast<Uint8>(ma == 255 ? a : a * ma / 255);
  for (int row = area.y; row < area.y + area.h; ++row) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) +
                                                      static_cast<std::ptrdiff_t>(row - y) * pitch) + (area.x - x);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                          static_cast<std::ptrdiff_t>(row) * surface_->pitch) + area.x;
    for (int i = 0; i < area.w; ++i) {
      const Uint32 s = src[i];
      const unsigned a = alphaOf[s >> 24];
      if (a == 0) continue;
      unsigned r = (s >> 16) & 0xff, g = (s >> 8) & 0xff, b = s & 0xff;
      if (mr != 255) r = r * mr / 255;
      if (mg != 255) g = g * mg / 255;
      if (mb != 255) b = b * mb / 255;
      if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
      }
      const Uint32 d = dst[i];
      const unsigned k = 255 - a;
      r += k * ((d >> 16) & 0xff) / 255;
      g += k * ((d >> 8) & 0xff) / 255;
      b += k * (d & 0xff) / 255;
      const unsigned outA = a + k * (d >> 24) / 255;
      dst[i] = (outA << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockTexture(t.texture.get());
  return true;
}

Vec2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) {
  if (text.empty() || style.pixelSize <= 0) return {0, std::max(0.0f, style.pixelSize)};
  const int points = fonts_.PointSizeFor(style.pixelSize, style.bold);
  std::string& key = textKey_;
  TextKey(key, text, points, style.bold);
  if (TextTexture* found = texts_.Find(key)) return {static_cast<float>(found->w), style.pixelSize};
  if (int* width = widths_.Find(key)) return {static_cast<float>(*width), style.pixelSize};
  int w = 0, h = 0;
  FontFace* face = fonts_.Get(points, style.bold);
  if (!face || TTF_SizeUTF8(face->font.get(), std::string(text).c_str(), &w, &h) != 0) {
    return {0.55f * style.pixelSize * static_cast<float>(text.size()), style.pixelSize};  // no font: an estimate
  }
  widths_.Insert(key, w, key.size());
  return {static_cast<float>(w), style.pixelSize};
}

void SdlRenderer::SetClip(const Rect& rect) {
  clip_ = SnapRect(rect);
  ApplyClip();
}

void SdlRenderer::ClearClip() {
  clip_.reset();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  SDL_RenderSetClipRect(renderer_.get(), clip_ ? &*clip_ : nullptr);
}

bool SdlRenderer::IsOpaque(const Sprite& sprite) const {
  if (sprite.file.empty()) return false;
  auto it = opaqueFiles_.find(sprite.file);
  return it != opaqueFiles_.end() && it->second;
}

void SdlRenderer::Present() {
  ++frameCount_;
  syncRasterLeft_ = SYNC_RASTER_PER_FRAME;
  needsRedraw_ = false;
  if (surfaceWindow_) {
    const SDL_Rect all{0, 0, frameW_, frameH_};
    ShowOnWindow(&all, 1);
    SyncOutputSize();
    return;
  }
  if (!frame_) {
    SDL_RenderPresent(renderer_.get());
    SyncOutputSize();
    return;
  }
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer_.get());
  SDL_SetRenderTarget(renderer_.get(), frame_.get());
  ApplyClip();
  SyncOutputSize();
}

namespace {

// Writes an ARGB8888 surface as an opaque RGB PNG. The fastest deflate level with the "up" filter:
// the game's smooth gradients shrink well that way, and the file is written several times faster
// than at the default level.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "could not open the file for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(surface->w) * 3);
  bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < surface->h; ++y) {
      const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(src[x] >> 16);
        row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
        row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
    error = "the PNG encoder failed";
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = "could not finish writing the file";
  }
  return ok;
}

}  // namespace

bool SdlRenderer::ReadPixels(std::vector<uint32_t>& argb) {
  argb.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
  if (argb.empty()) return true;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, PIXEL_FORMAT, argb.data(), Width() * 4) != 0) {
    Log::Error(std::string("Could not read the picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  const int w = Width(), h = Height();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, PIXEL_FORMAT));
  if (!shot) {
    Log::Error("Could not save screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  if (surfaceWindow_) {
    // What the window shows: the picture as it was handed to the window, not the one drawn into.
    SDL_Surface* shown = SDL_GetWindowSurface(surfaceWindow_);
    const bool lock = shown && SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) == 0;
    const int cw = shown ? std::min(w, shown->w) : 0, ch = shown ? std::min(h, shown->h) : 0;
    const bool read = shown && SDL_ConvertPixels(cw, ch, shown->format->format, shown->pixels, shown->pitch, PIXEL_FORMAT,
                                                 shot->pixels, shot->pitch) == 0;
    if (lock) SDL_UnlockSurface(shown);
    if (!read) {
      Log::Error("Could not save screenshot " + path + ": could not read the window: " + SDL_GetError());
      return false;
    }
  } else if (SDL_RenderReadPixels(renderer_.get(), nullptr, PIXEL_FORMAT, shot->pixels, shot->pitch) != 0) {
    Log::Error("Could not save screenshot " + path + ": could not read the frame: " + SDL_GetError());
    return false;
  }
  // The screen shows no transparency, so neither does its picture.
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + static_cast<std::ptrdiff_t>(y) * shot->pitch);
    for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
  }
  std::string error;
  if (!WritePng(shot.get(), path, error)) {
    Log::Error("Could not save screenshot " + path + ": " + error);
    return false;
  }
  Log::Debug("Saved screenshot " + path);
  return true;
}

}  // namespace mavrel::engine::sdl
