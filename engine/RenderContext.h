// What a component sees while the tree is drawn: the renderer, the scene, and the opacity and canvas
// placement inherited from the nodes above; and the walk that draws the tree.
//
// World space is y up, in world units, seen through the main orthographic camera. UI lives under
// a `Canvas`: its nodes are placed in canvas units of the portrait reference resolution
// (1080 x 1920), x right and y down from the top-left corner; the canvas is scaled to fit the
// output and centred.
#pragma once

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace mavrel::engine {

class Scene;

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

// Draws every active node depth-first, parents before children, components in order, inside the
// letterboxed frame of the canvas (a clear fills the bars round it).
void RenderTree(Scene& scene, Renderer& renderer);

}  // namespace mavrel::engine
