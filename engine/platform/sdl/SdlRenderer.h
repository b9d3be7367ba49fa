// The engine's Renderer over SDL_Renderer, shared by the window and the off-screen software target.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Renderer.h"
#include "engine/platform/sdl/LruCache.h"
#include "engine/platform/sdl/SdlFonts.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/SdlLibraries.h"
#include "engine/platform/sdl/SvgRasterQueue.h"

namespace mavrel::engine::sdl {

// Draws in output pixels. SVG art is rasterised at the pixel size it is drawn and text at its
// pixel size, both cached with a bound; shapes are anti-aliased on every renderer. A window is
// drawn either by a graphics driver's renderer (straight into the window) or in software into a
// picture of its own, of which only the changed areas are copied to the window.
class SdlRenderer final : public Renderer {
 public:
  // Takes over a window's renderer; nullptr when the libraries could not start.
  static std::unique_ptr<SdlRenderer> ForWindow(RendererPtr renderer);
  // Draws in software into a picture the size of the window's pixels and shows it through the
  // window's surface; nullptr (logged) when it cannot be made.
  static std::unique_ptr<SdlRenderer> ForWindowSurface(SDL_Window* window);
  // A software renderer into an owned surface of that size; nullptr (logged) when it cannot be made.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
  ~SdlRenderer() override;

  int Width() const override;
  int Height() const override;
  void Clear(Color color) override;
  void FillRect(const Rect& rect, Color color) override;
  void FillRoundedRect(const Rect& rect, float radius, Color color) override;
  void FillVerticalGradient(const Rect& rect, Color top, Color bottom) override;
  void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle = 0) override;
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign align,
                Color color) override;
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  void Present() override;
  bool SaveScreenshot(const std::string& path) override;

  bool DrawsPixels() const override { return true; }
  bool IsOpaque(const Sprite& sprite) const override;
  bool NeedsRedraw() const override { return needsRedraw_; }
  bool KeepsPicture() const override { return surface_ != nullptr; }
  bool HasStaleAreas() const override;
  void TakeStaleAreas(std::vector<PixelRect>& into) override;
  void Prepare(const Sprite& sprite, const Rect& dst) override;
  void PresentAreas(const std::vector<PixelRect>& areas) override;
  // The shown picture was lost (the window was uncovered or resized): the next frame is drawn.
  void Invalidate() { needsRedraw_ = true; }

  // Art is always drawn from a raster of its own size, never from one of another size standing in
  // while its size changes: a reference picture, exact in every frame.
  void DrawArtExactly() { exactArt_ = true; }
  // The areas of the frame drawn last that came from stand-ins (they are drawn again next frame).
  const std::vector<PixelRect>& StandInAreas() const { return stale_; }
  // The picture drawn last, as ARGB pixels row by row (Width() x Height()); false (logged) when it
  // cannot be read.
  bool ReadPixels(std::vector<uint32_t>& argb);

  // Follows the window's drawable size; the frame texture is remade when it changed.
  void SyncOutputSize();
  // Forgets every texture after the graphics device lost them.
  void OnDeviceReset();

 private:
  struct TextTexture {
    TexturePtr texture;
    bool readable = false;  // a software texture whose pixels are read to blend it by hand
    int w = 0, h = 0;
    float capTop = 0;     // pixels from the texture's top to the top of a capital letter
    float capHeight = 0;
  };

  SdlRenderer() = default;
  void SetUp();
  // Makes the software picture and its renderer at the window's pixel size (again after a resize:
  // every texture belonged to the old renderer and is dropped first).
  bool MakeSurfaceTarget(int width, int height);
  // Copies the listed areas of the picture to the window and shows them.
  void ShowOnWindow(const SDL_Rect* rects, int count);
  void ApplyClip();
  void SetDrawColor(Color color);
  // A one-pixel-wide strip of a vertical gradient, for renderers without fast shaded triangles.
  SDL_Texture* GradientStrip(SDL_Color top, SDL_Color bottom, int height);
  void DrawSpriteAt(const Sprite& sprite, const Rect& dst, Color tint, float angle, int depth);
  void FillRoundedShape(const Rect& rect, float radius, Color color, float angle);
  // A white disc of that radius whose alpha is its coverage; its quarters are rounded corners.
  SDL_Texture* DiscTexture(int radius);
  // A white rounded rectangle of that pixel size with a clear border of one pixel, for turned shapes.
  SDL_Texture* ShapeMask(int width, int height, float radius);
  // The raster of `part` of the file drawn over width x height pixels; `standIn` tells when a
  // raster of another size stands in for it this once.
  // Drawn over `shownAt` this frame; that area is drawn again once the raster of its own is made,
  // when it is made in the background or another raster stands in for it meanwhile.
  SDL_Texture* SvgTexture(const std::string& file, int width, int height, const SDL_Rect& part,
                          const PixelRect& shownAt);
  // The SVG text of the file, read once and kept with a bound; nullptr (logged) when unreadable.
  const std::string* SvgData(const std::string& file);
  // Takes in the rasters the workers finished: their art is drawn where it was waited for.
  void CollectRasters();
  // Where an upright or turned sprite over `dst` is drawn, at what size its art is made and which
  // part of that is made (all of it unless it is larger than the output); false when nothing shows.
  bool Placement(const Sprite& sprite, const Rect& dst, bool rotated, SDL_FRect& target, int& pixelW, int& pixelH,
                 SDL_Rect& part) const;
  SDL_Texture* PngTexture(const std::string& file);
  TexturePtr MakeTexture(SDL_Surface* surface, const std::string& what);
  // A texture of a new raster of `file`, noting whether it has any transparency (copied unblended
  // if not).
  TexturePtr MakeArtTexture(SDL_Surface* surface, const std::string& file);
  const TextTexture* TextTextureFor(std::string_view text, const TextStyle& style);
  // Blends a readable text texture tinted by `color` into the software picture at (x, y), within
  // the clip, with exactly the arithmetic of SDL's own tinted blend, several times faster; false
  // when it cannot (the texture could not be read).
  bool BlendTinted(const TextTexture& t, int x, int y, SDL_Color color);
  void LogLoadFailure(const std::string& file, const std::string& reason);

  // Declared in the order they must outlive each other: libraries, target surface, renderer, textures.
  SdlLibraries libraries_;
  SurfacePtr surface_;     // the software picture (off-screen, or shown through a window surface)
  SDL_Window* surfaceWindow_ = nullptr;  // the window a software picture is shown in
  std::vector<SDL_Rect> areaRects_, shownRects_;  // kept between frames, so showing allocates nothing
  SDL_Surface* shownSurface_ = nullptr;  // the window surface last shown into, and its size
  int shownW_ = 0, shownH_ = 0;
  RendererPtr renderer_;
  TexturePtr frame_;       // the window's frame texture; empty when drawing straight to the window
  bool window_ = false;
  bool useFrameTexture_ = true;
  int frameW_ = 0, frameH_ = 0;  // output pixels
  int maxTextureSize_ = 4096;
  std::optional<SDL_Rect> clip_;
  struct SvgSizes {
    std::vector<std::pair<int, int>> rasters;     // sizes rasterised, possibly evicted since
    std::vector<std::pair<int, int>> lastFrame;   // sizes asked for in the previous frame
    std::vector<std::pair<int, int>> thisFrame;
    uint64_t frame = 0;
  };
  bool accelerated_ = false;
  bool exactArt_ = false;
  bool needsRedraw_ = true;
  std::unordered_map<std::string, bool> opaqueFiles_;  // art files by whether their rasters have no transparency
  uint64_t frameCount_ = 0;  // frames presented
  LruCache<TexturePtr> sprites_{256, 192u << 20};
  std::unordered_map<std::string, SvgSizes> svgSizes_;
  LruCache<std::string> svgFiles_{128, 16u << 20};
  LruCache<TextTexture> texts_{512, 64u << 20};
  LruCache<int> widths_{1024, 1u << 20};  // widths of texts measured but not drawn, in pixels
  std::string key_, probe_, textKey_;      // cache keys are built here, so lookups allocate nothing
  SdlFonts fonts_;
  std::unordered_set<std::string> failedFiles_;
  // Windows make large art on workers; what waits for it and where it was to be seen.
  struct Waiting {
    std::string file;
    int width = 0, height = 0;
    bool whole = true;
    std::vector<PixelRect> areas;
  };
  std::unique_ptr<SvgRasterQueue> rasterQueue_;
  std::unordered_map<std::string, Waiting> waiting_;
  std::vector<SvgRasterQueue::Finished> finished_;
  long syncRasterLeft_ = 0;  // rasterising this frame may still do on the main thread (pixels x shapes)
  std::unordered_set<std::string> failedTexts_;
};

}  // namespace mavrel::engine::sdl
