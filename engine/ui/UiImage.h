// A UI picture: a sprite, or a rounded rectangle or vertical gradient of colour when there is no sprite.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/UiElement.h"

namespace mavrel::engine {

class UiImage : public UiElement {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color{};
  float cornerRadius = 0;       // canvas units, for the plain rectangle
  bool verticalGradient = false;
  Color gradientBottom{};
  bool raycastTarget = false;   // catches presses (and shields what is drawn below)
  void OnRender(RenderContext& ctx) override;
};

}  // namespace mavrel::engine
