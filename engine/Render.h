// Drawing the tree: the render context, the camera, the UI canvas and the basic drawable components.
//
// World space is y up, in world units, seen through the main orthographic camera. UI lives under
// a `Canvas`: its nodes are placed in canvas units of the portrait reference resolution
// (1080 x 1920), x right and y down from the top-left corner; the canvas is scaled to fit the
// output and centred.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace mavrel::engine {

class Scene;
class Node;

struct RenderContext {
  Renderer& renderer;
  Scene& scene;
  float opacity = 1;           // product of the opacity groups above the node being drawn
  float canvasScale = 1;       // output pixels per canvas unit
  Vec2 canvasOffset{};         // output pixel of the canvas origin
  bool inCanvas = false;

  Rect CanvasToScreen(const Rect& r) const {
    return {canvasOffset.x + r.x * canvasScale, canvasOffset.y + r.y * canvasScale, r.w * canvasScale,
            r.h * canvasScale};
  }
  Vec2 CanvasToScreen(Vec2 p) const { return canvasOffset + p * canvasScale; }
};

// Draws every active node depth-first, parents before children, components in order.
void RenderTree(Scene& scene, Renderer& renderer);

// The orthographic camera; `orthographicSize` is half the visible height in world units.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color background = Color::Hex(0x1b1f3a);
  bool clear = true;

  void OnRender(RenderContext& ctx) override;
  Vec2 WorldToScreen(Vec3 world, int screenWidth, int screenHeight) const;
  Vec3 ScreenToWorld(Vec2 screen, int screenWidth, int screenHeight) const;
  // World units per output pixel.
  float UnitsPerPixel(int screenHeight) const { return 2 * orthographicSize / static_cast<float>(screenHeight); }
};

// The root of a UI subtree laid out in reference canvas units.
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

 private:
  float savedScale_ = 1;
  Vec2 savedOffset_{};
  bool savedIn_ = false;
};

// Multiplies the opacity of its node's whole subtree.
class OpacityGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // buttons below can be pressed
  bool blocksRaycasts = true;  // the subtree can be hit at all
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;

 private:
  float saved_ = 1;
};

// A sprite in world space: centred on the node, `size` world units at scale 1.
class SpriteRenderer : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color{};
  Vec2 size{1, 1};
  void OnRender(RenderContext& ctx) override;
  // The drawn rectangle in world units (centre and extent, scale applied).
  Rect WorldRect() const;
};

// Restricts the drawing of its node's subtree to the screen rectangle of a world-space sprite
// (the board's tiles stay inside the board's frame while a line slides).
class ClipToSprite : public Component {
 public:
  const SpriteRenderer* area = nullptr;
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;
};

// A UI element: a rectangle of `size` canvas units centred on its node.
class UiElement : public Component {
 public:
  Vec2 size{100, 100};
  // The element's rectangle in canvas units (node position is its centre, scale applied).
  Rect CanvasRect() const;
};

// A UI picture: a sprite, or a rounded rectangle of `color` when there is no sprite.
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

// A UI text label of one line.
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
