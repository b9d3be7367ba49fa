// A dark veil over the whole game screen with holes where the player is to press next: it shields
// every button it covers, and finds its holes each time it is shown, where those pieces stand then.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiImage.h"

namespace mavrel::ui {

class TutorialVeil : public engine::Component {
 public:
  // The canvas rectangles left uncovered (each widened by `margin`).
  std::function<std::vector<engine::Rect>()> holes;
  // The veil's pieces, made by the layout (enough for its holes); unused ones are hidden.
  std::vector<engine::UiImage*> panels;
  // The edges of a frame round each hole, four per hole (top, bottom, left, right) in the order of
  // `holes`; unused ones are hidden.
  std::vector<engine::UiImage*> frames;
  float frameWidth = 6;
  // What the veil covers: the canvas and the letterbox round it.
  engine::Rect area{-1080, -960, 3240, 3840};
  float margin = 18;

  void OnEnable() override { Layout(); }
  // Places the pieces round the holes as they stand now.
  void Layout();
  // Rectangles that cover `area` except `holes`, without overlapping one another.
  static std::vector<engine::Rect> Cover(const engine::Rect& area, const std::vector<engine::Rect>& holes);
};

}  // namespace mavrel::ui
