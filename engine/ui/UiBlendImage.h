// An image whose material blends the texture "_FirstTex" into "_SecondTex" by "_Fade"
// (0 shows the first, 1 the second), stretched over its rectangle.
#pragma once

#include "engine/Math.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiMaterial.h"

namespace mavrel::engine {

class UiBlendImage : public UiElement {
 public:
  static constexpr const char* FIRST_TEXTURE = "_FirstTex";
  static constexpr const char* SECOND_TEXTURE = "_SecondTex";
  static constexpr const char* FADE = "_Fade";

  UiMaterial material;
  Color color{};  // tint of both textures

  void OnRender(RenderContext& ctx) override;
};

}  // namespace mavrel::engine
