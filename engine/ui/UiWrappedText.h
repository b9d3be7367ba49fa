// A UI text label of several lines: its text is broken at spaces (and at "\n") into lines that fit
// the box's width, drawn one under the other as a block centred in the box; when the block would
// be taller than the box, or a single word wider, the label draws smaller, never below `minScale`
// of `fontSize` (a word still too wide is then left to overflow, as a one-line label does).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/UiText.h"

namespace mavrel::engine {

class UiWrappedText : public UiText {
 public:
  float minScale = 0.5f;
  float lineSpacing = 1.25f;  // distance between baselines, in font sizes
  float padding = 0;          // canvas units kept free at each side
  // Each paragraph's lines as even as its line count allows, rather than as full as they can be
  // (no word left alone on a paragraph's last line when the others could give it company).
  bool balanced = false;

  // How the label is drawn on a renderer: its font size in canvas units and its lines.
  struct Layout {
    float fontSize = 0;
    std::vector<std::string> lines;
  };
  // The layout for that renderer and canvas scale (the last one is kept until the text, the box or
  // the scale changes).
  const Layout& Fit(Renderer& renderer, float canvasScale) const;

  // `text` broken into lines no wider than `width` as `measure` measures them: words are kept whole
  // and joined by single spaces, "\n" always breaks, and a word wider than `width` has a line of
  // its own. Empty lines of "\n\n" are kept; an empty text has no lines.
  static std::vector<std::string> Wrap(std::string_view text, float width,
                                       const std::function<float(std::string_view)>& measure);
  // The same, each paragraph broken into as many lines as Wrap makes of it, at the narrowest width
  // that still needs no more.
  static std::vector<std::string> WrapBalanced(std::string_view text, float width,
                                               const std::function<float(std::string_view)>& measure);

  void OnRender(RenderContext& ctx) override;

 private:
  mutable Layout layout_;
  mutable std::string fittedText_;
  mutable Vec2 fittedSize_{-1, -1};
  mutable float fittedScale_ = -1, fittedFont_ = -1, fittedMin_ = -1, fittedSpacing_ = -1, fittedPadding_ = -1;
  mutable bool fittedBold_ = false, fittedBalanced_ = false;
};

}  // namespace mavrel::engine
