// What the engine draws with: a backend-neutral interface over a pixel target.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace mavrel::engine {

struct Sprite;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float pixelSize = 32;   // cap-to-descender height in output pixels
  bool bold = false;
};

// Rectangles are output pixels, origin top-left, y down. Angles in degrees, clockwise on screen.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void Clear(Color color) = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  virtual void FillRoundedRect(const Rect& rect, float radius, Color color) = 0;
  virtual void FillVerticalGradient(const Rect& rect, Color top, Color bottom) = 0;
  // Draws the sprite stretched over `dst`, tinted by `tint` (alpha included), rotated about its centre.
  virtual void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle = 0) = 0;
  // Draws one line of text inside `box`, vertically centred, aligned horizontally.
  virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign align,
                        Color color) = 0;
  // Width and height of the text in output pixels.
  virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;
  // Restricts drawing to a rectangle until ClearClip.
  virtual void SetClip(const Rect& rect) = 0;
  virtual void ClearClip() = 0;
  // Nested clips: the rectangle is cut to the clip pushed before it (if any), then applied.
  void PushClip(const Rect& rect);
  // Back to the clip pushed before the last one, or to no clip at all.
  void PopClip();
  // Forgets every pushed clip and draws unclipped.
  void ResetClips();

  // Shows the frame (a window flips; an off-screen target keeps it).
  virtual void Present() = 0;
  // Writes the last drawn frame as PNG (a window drawn in software: what the window was given to
  // show); false with a logged reason when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;

  // A renderer that really fills pixels is drawn through a display list: frames that look like
  // the one before can be skipped, and what an opaque cover hides is left out.
  virtual bool DrawsPixels() const { return false; }
  // Whether every pixel of the sprite's art is known to be fully opaque (false when unknown).
  virtual bool IsOpaque(const Sprite&) const { return false; }
  // Some of the last frame was drawn from stand-ins (art not rasterised yet), or the output lost
  // what was shown: the next frame must be drawn even if it looks the same.
  virtual bool NeedsRedraw() const { return false; }
  // Whether what was drawn stays in the target from one frame to the next, so that a frame may
  // draw only where it differs from the one before (a software target does; a flipped window
  // does not).
  virtual bool KeepsPicture() const { return false; }
  // Shows the frame where only `areas` changed since the one shown before.
  virtual void PresentAreas(const std::vector<PixelRect>& areas) {
    (void)areas;
    Present();
  }
  // Areas of the last frame drawn from stand-ins (art drawn from a raster of another size while
  // its own was not made yet): the next frame draws them again even where nothing changed.
  // A renderer that makes art in the background also has areas waiting for it.
  virtual bool HasStaleAreas() const { return !stale_.empty(); }
  // Adds the stale areas to `into` and forgets them.
  virtual void TakeStaleAreas(std::vector<PixelRect>& into) {
    into.insert(into.end(), stale_.begin(), stale_.end());
    stale_.clear();
  }
  // The sprite will soon be drawn over `dst`: a renderer that makes art in the background may
  // start on it now, so that it is ready when it shows. Draws nothing.
  virtual void Prepare(const Sprite& sprite, const Rect& dst) {
    (void)sprite;
    (void)dst;
  }

 protected:
  std::vector<PixelRect> stale_;

 private:
  std::vector<Rect> clips_;  // kept between frames, so nesting allocates nothing once warmed up
};

// A renderer that draws nothing; text is measured from an average glyph width.
class NullRenderer : public Renderer {
 public:
  NullRenderer(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Color) override {}
  void FillRect(const Rect&, Color) override {}
  void FillRoundedRect(const Rect&, float, Color) override {}
  void FillVerticalGradient(const Rect&, Color, Color) override {}
  void DrawSprite(const Sprite&, const Rect&, Color, float) override {}
  void DrawText(std::string_view, const TextStyle&, const Rect&, TextAlign, Color) override {}
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
    return {0.55f * style.pixelSize * static_cast<float>(text.size()), style.pixelSize};
  }
  void SetClip(const Rect&) override {}
  void ClearClip() override {}
  void Present() override {}
  bool SaveScreenshot(const std::string& path) override;

 private:
  int width_, height_;
};

}  // namespace mavrel::engine
