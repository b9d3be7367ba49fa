// UI pieces the menus need beyond the basic ones: a material with named parameters and the
// image that blends two textures by it, labels that shrink to fit their box, clipping of a
// subtree to a rectangle, and twinkling glitter drawn in canvas units.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"

namespace mavrel::engine {

// Named textures and floats read by the image that draws with them.
class UiMaterial {
 public:
  void SetTexture(const std::string& name, std::shared_ptr<const Sprite> texture);
  void SetFloat(const std::string& name, float value);
  // Empty / 0 when the parameter was never set.
  std::shared_ptr<const Sprite> GetTexture(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

 private:
  std::map<std::string, std::shared_ptr<const Sprite>> textures_;
  std::map<std::string, float> floats_;
};

// An image whose material blends the texture "_FirstTex" into "_SecondTex" by "_Fade"
// (0 shows the first, 1 the second), stretched over its rectangle.
class UiBlendImage : public UiElement {
 public:
  static constexpr const char* FIRST_TEXTURE = "_FirstTex";
  static constexpr const char* SECOND_TEXTURE = "_SecondTex";
  static constexpr const char* FADE = "_Fade";

  UiMaterial material;
  Color color{};  // tint of both textures

  void OnRender(RenderContext& ctx) override;
};

// A one-line label that draws smaller when its text would be wider than its box, never larger
// than `fontSize`; `minScale` bounds how far it shrinks.
class UiFittedText : public UiText {
 public:
  float minScale = 0.4f;
  float padding = 0;  // canvas units kept free at each side

  void OnRender(RenderContext& ctx) override;
  // The font size (canvas units) the label is drawn at for that renderer.
  float FittedFontSize(Renderer& renderer, float canvasScale) const;
};

// Restricts the drawing of its node's subtree to the node's UI rectangle (`size`, centred).
// Clips nest: a clip inside another draws only where both allow.
class UiClip : public UiElement {
 public:
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;

 private:
  static std::vector<Rect>& Stack();
};

// Glitter: small four-pointed stars that appear at random places inside the node's rectangle,
// swell and fade. Stars are placed in canvas units, so it belongs under a canvas. Random places
// come from the engine's seedable source.
class UiSparkles : public UiElement {
 public:
  int count = 14;              // stars alive at once
  float starSize = 34;         // canvas units at the brightest moment
  float lifetime = 1.1f;       // seconds from appearing to gone
  Color color{1, 0.93f, 0.7f, 1};
  std::shared_ptr<const Sprite> sprite;  // empty: a plain cross of two thin rounded bars

  // Starts (or restarts) the glitter; stars come in one by one.
  void Play();
  // No new stars; those alive fade out.
  void Stop();
  bool IsPlaying() const { return playing_; }
  int LiveStars() const;

  void OnUpdate() override;
  void OnRender(RenderContext& ctx) override;

 private:
  struct Star {
    Vec2 offset{};
    float age = 0;
    float life = 0;  // 0: not alive
    float scale = 1;
  };
  void Spawn(Star& star);
  std::vector<Star> stars_;
  bool playing_ = false;
  float spawnDebt_ = 0;
};

}  // namespace mavrel::engine
