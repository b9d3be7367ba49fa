#include "ui/stats/StatisticsChart.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace mavrel::ui {

namespace {
constexpr float LINE = 3;       // canvas units: the scale's lines
constexpr float MEAN_LINE = 5;  // the mean's
constexpr float GAP = 0.28f;    // of a place, between two bars
}  // namespace

void StatisticsChart::SetValues(std::vector<float> values) {
  if (values.size() > static_cast<size_t>(PLACES)) values.erase(values.begin(), values.end() - PLACES);
  for (float& v : values)
    if (!std::isfinite(v) || v < 0) v = 0;
  if (values == values_ && !scaleLabels_.empty()) return;
  values_ = std::move(values);
  // The labels are kept here: what is drawn holds on to its text until the frame is shown.
  const float top = ScaleTop();
  scaleLabels_ = {label(top / 2), label(top)};
  scene().RequestFrame();
}

float StatisticsChart::ScaleTop() const {
  float top = minimumTop;
  for (float v : values_) top = std::max(top, v);
  const float step = scaleStep > 0 ? scaleStep : 1;
  return std::ceil(top / step) * step;
}

std::vector<engine::Rect> StatisticsChart::BarRects() const {
  const engine::Rect area = CanvasRect();
  const float left = area.x + labelWidth, width = area.w - labelWidth;
  const float place = width / PLACES;
  const float top = ScaleTop();
  std::vector<engine::Rect> bars;
  for (size_t i = 0; i < values_.size(); ++i) {
    const float h = values_[i] / top * area.h;
    bars.push_back({left + place * static_cast<float>(i) + place * GAP / 2, area.y + area.h - h, place * (1 - GAP), h});
  }
  return bars;
}

void StatisticsChart::OnRender(engine::RenderContext& ctx) {
  if (ctx.opacity <= 0) return;
  const auto faded = [&](engine::Color c) { return c.WithAlpha(c.a * ctx.opacity); };
  const engine::Rect area = CanvasRect();
  const float left = area.x + labelWidth, width = area.w - labelWidth;
  const float top = ScaleTop();
  // The scale: base, middle and top, the top and middle with their values.
  for (int k = 0; k <= 2; ++k) {
    const float y = area.y + area.h - area.h * static_cast<float>(k) / 2;
    ctx.renderer.FillRect(ctx.CanvasToScreen(engine::Rect{left, y - LINE / 2, width, LINE}), faded(lineColor));
    if (k == 0) continue;
    const engine::Rect box{area.x, y - labelSize, labelWidth - 16, labelSize * 2};
    if (scaleLabels_.size() < 2) continue;
    ctx.renderer.DrawText(scaleLabels_[static_cast<size_t>(k - 1)], {labelSize * ctx.canvasScale, true},
                          ctx.CanvasToScreen(box), engine::TextAlign::Right, faded(labelColor));
  }
  const std::vector<engine::Rect> bars = BarRects();
  for (size_t i = 0; i < bars.size(); ++i) {
    const engine::Rect& bar = bars[i];
    const float radius = std::min(bar.w / 2, 8.0f);
    if (values_[i] <= 0) {
      const float d = bar.w;
      ctx.renderer.FillRoundedRect(ctx.CanvasToScreen(engine::Rect{bar.x, area.y + area.h - d - LINE, d, d}),
                                   d / 2 * ctx.canvasScale, faded(zeroColor));
      continue;
    }
    // A bar lower than its corners still shows as a short bar.
    const float h = std::max(bar.h, radius * 2);
    ctx.renderer.FillRoundedRect(ctx.CanvasToScreen(engine::Rect{bar.x, area.y + area.h - h, bar.w, h}),
                                 radius * ctx.canvasScale, faded(barColor));
  }
  if (!values_.empty()) {
    const float mean = std::accumulate(values_.begin(), values_.end(), 0.0f) / static_cast<float>(values_.size());
    const float y = area.y + area.h - mean / top * area.h;
    ctx.renderer.FillRect(ctx.CanvasToScreen(engine::Rect{left, y - MEAN_LINE / 2, width, MEAN_LINE}), faded(meanColor));
  }
}

}  // namespace mavrel::ui
