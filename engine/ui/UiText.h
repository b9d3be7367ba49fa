// A UI text label of one line, drawn in its element's box.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/ui/UiElement.h"

namespace mavrel::engine {

class UiText : public UiElement {
 public:
  std::string text;
  float fontSize = 48;          // canvas units
  bool bold = false;
  Color color{};
  TextAlign align = TextAlign::Center;
  void OnRender(RenderContext& ctx) override;
};

}  // namespace mavrel::engine
