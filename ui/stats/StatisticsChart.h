// A bar chart of the last solves, drawn with the renderer's own shapes: a rounded bar per value,
// oldest at the left, in a fixed number of places so that the chart fills as the player plays;
// thin lines for the base, the middle and the top of its scale, with the top's value beside it;
// and a thin line across at the values' mean. A value of 0 (a perfect solve, in the moves chart)
// is a dot on the base line in its own colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiElement.h"

namespace mavrel::ui {

class StatisticsChart : public engine::UiElement {
 public:
  static constexpr int PLACES = 50;

  // The values, oldest first; only the last PLACES are drawn.
  void SetValues(std::vector<float> values);
  const std::vector<float>& Values() const { return values_; }
  // The top of the scale: the greatest value rounded up to a step of the scale (at least `minimumTop`).
  float ScaleTop() const;
  // A value as the scale's labels write it ("0:41", "3").
  std::function<std::string(float)> label = [](float v) { return std::to_string(static_cast<int>(v)); };
  // The scale rounds its top up to a whole number of these.
  float scaleStep = 1;
  float minimumTop = 1;

  engine::Color barColor{1, 1, 1, 1};
  engine::Color zeroColor{1, 1, 1, 1};
  engine::Color lineColor{1, 1, 1, 0.25f};
  engine::Color meanColor{1, 1, 1, 1};
  engine::Color labelColor{1, 1, 1, 1};
  float labelSize = 30;  // canvas units
  // Canvas units at the left kept for the scale's labels.
  float labelWidth = 130;

  void OnRender(engine::RenderContext& ctx) override;

  // Where each drawn value's bar stands, in canvas units (for tests): its rectangle.
  std::vector<engine::Rect> BarRects() const;

 private:
  std::vector<float> values_;
  std::vector<std::string> scaleLabels_;  // the middle's and the top's, from SetValues
};

}  // namespace mavrel::ui
