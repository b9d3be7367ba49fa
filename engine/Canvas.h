// The root of a UI subtree laid out in reference canvas units, scaled to fit the output and centred.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace mavrel::engine {

class Canvas : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = 1080;
  static constexpr float REFERENCE_HEIGHT = 1920;

  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;
  // A switched-off canvas draws nothing of its subtree.
  bool HidesSubtree() const override { return !Enabled(); }
  // Canvas scale and offset for an output of that size.
  static void Fit(int width, int height, float& scale, Vec2& offset);
  // An output pixel to canvas units.
  static Vec2 ScreenToCanvas(Vec2 screen, int width, int height);
  // The output pixels the letterboxed frame of the canvas covers, its edges rounded as drawing
  // rounds them; the whole output when the bars round it would be thinner than a pixel.
  static PixelRect FramePixels(int width, int height);

 private:
  float savedScale_ = 1;
  Vec2 savedOffset_{};
  bool savedIn_ = false;
};

}  // namespace mavrel::engine
