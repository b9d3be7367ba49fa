#include "engine/ui/UiWrappedText.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

namespace {
// Each try draws this much smaller than the one before.
constexpr float SHRINK_STEP = 0.94f;
}  // namespace

namespace {
// Each paragraph of `text` (the parts between "\n"), in order; nothing for an empty text.
void ForEachParagraph(std::string_view text, const std::function<void(std::string_view)>& each) {
  if (text.empty()) return;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    each(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + 1;
  }
}

// One paragraph broken greedily: each line takes words while they fit.
void WrapParagraph(std::string_view paragraph, float width, const std::function<float(std::string_view)>& measure,
                   std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  bool any = false;
  while (at < paragraph.size()) {
    while (at < paragraph.size() && paragraph[at] == ' ') ++at;
    if (at >= paragraph.size()) break;
    size_t stop = paragraph.find(' ', at);
    if (stop == std::string_view::npos) stop = paragraph.size();
    std::string_view word = paragraph.substr(at, stop - at);
    at = stop;
    if (!any) {
      line.assign(word);
      any = true;
      continue;
    }
    std::string longer = line + ' ' + std::string(word);
    if (measure(longer) <= width) {
      line = std::move(longer);
    } else {
      lines.push_back(std::move(line));
      line.assign(word);
    }
  }
  lines.push_back(std::move(line));
}
}  // namespace

std::vector<std::string> UiWrappedText::Wrap(std::string_view text, float width,
                                             const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  ForEachParagraph(text, [&](std::string_view paragraph) { WrapParagraph(paragraph, width, measure, lines); });
  return lines;
}

std::vector<std::string> UiWrappedText::WrapBalanced(std::string_view text, float width,
                                                     const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  ForEachParagraph(text, [&](std::string_view paragraph) {
    auto count = [&](float w) {
      std::vector<std::string> at;
      WrapParagraph(paragraph, w, measure, at);
      return at.size();
    };
    const size_t full = count(width);
    // The narrowest width that breaks the paragraph into no more lines, to a tenth of a unit.
    float narrow = 0, wide = width;
    while (full > 1 && wide - narrow > 0.1f) {
      const float mid = (narrow + wide) / 2;
      if (count(mid) <= full) wide = mid;
      else narrow = mid;
    }
    WrapParagraph(paragraph, wide, measure, lines);
  });
  return lines;
}

const UiWrappedText::Layout& UiWrappedText::Fit(Renderer& renderer, float canvasScale) const {
  const Vec3 lossy = node().transform().LossyScale();
  const float scaleY = canvasScale * lossy.y;
  const float scaleX = canvasScale * lossy.x;
  if (text == fittedText_ && size == fittedSize_ && scaleY == fittedScale_ && fontSize == fittedFont_ &&
      minScale == fittedMin_ && lineSpacing == fittedSpacing_ && padding == fittedPadding_ && bold == fittedBold_ &&
      balanced == fittedBalanced_)
    return layout_;
  fittedText_ = text;
  fittedSize_ = size;
  fittedScale_ = scaleY;
  fittedFont_ = fontSize;
  fittedMin_ = minScale;
  fittedSpacing_ = lineSpacing;
  fittedPadding_ = padding;
  fittedBold_ = bold;
  fittedBalanced_ = balanced;
  layout_ = {fontSize, {}};
  if (text.empty() || scaleY <= 0 || scaleX <= 0) return layout_;

  const float room = std::max(0.0f, (size.x - 2 * padding) * scaleX);
  const float height = size.y * scaleY;
  const float smallest = std::min(1.0f, std::max(minScale, 0.01f));
  for (float k = 1;; k = std::max(smallest, k * SHRINK_STEP)) {
    const float pixel = fontSize * k * scaleY;
    const TextStyle style{pixel, bold};
    float widest = 0;
    auto measure = [&](std::string_view s) { return renderer.MeasureText(s, style).x; };
    std::vector<std::string> lines = balanced ? WrapBalanced(text, room, measure) : Wrap(text, room, measure);
    for (const std::string& line : lines) widest = std::max(widest, measure(line));
    const float block = pixel * (1 + lineSpacing * static_cast<float>(lines.size() - 1));
    if ((block <= height && widest <= room) || k <= smallest) {
      layout_ = {fontSize * k, std::move(lines)};
      return layout_;
    }
  }
}

void UiWrappedText::OnRender(RenderContext& ctx) {
  const float a = color.a * ctx.opacity;
  if (a <= 0 || text.empty()) return;
  const Layout& fitted = Fit(ctx.renderer, ctx.canvasScale);
  if (fitted.lines.empty()) return;
  const Rect box = ctx.CanvasToScreen(CanvasRect());
  const float pixel = fitted.fontSize * ctx.canvasScale * node().transform().LossyScale().y;
  const float step = pixel * lineSpacing;
  const float block = pixel + step * static_cast<float>(fitted.lines.size() - 1);
  const float inset = padding * ctx.canvasScale * node().transform().LossyScale().x;
  float top = box.y + (box.h - block) / 2;
  const TextStyle style{pixel, bold};
  for (const std::string& line : fitted.lines) {
    if (!line.empty())
      ctx.renderer.DrawText(line, style, {box.x + inset, top, box.w - 2 * inset, pixel}, align, color.WithAlpha(a));
    top += step;
  }
}

}  // namespace mavrel::engine
