// What the program's scenes share: the background colours, where the board sits under the camera,
// and small helpers to place UI nodes and draw the full-screen gradient.
#pragma once

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"

namespace mavrel::app {

inline constexpr engine::Color BACKGROUND_TOP = engine::Color::Hex(0x1b1f4a);
inline constexpr engine::Color BACKGROUND_BOTTOM = engine::Color::Hex(0x0f5e63);

// World units of the board (4 of them) across 900 of the 1920 canvas rows.
inline constexpr float ORTHOGRAPHIC_SIZE = 1920.0f / 2 / (900.0f / 4);
// The board's centre sits this many canvas units below the middle of the screen.
inline constexpr float BOARD_DROP = 110;

// A child at a canvas position.
inline engine::Node& AddUi(engine::Node& parent, const char* name, float x, float y) {
  engine::Node& n = parent.AddChild(name);
  n.transform().localPosition = {x, y, 0};
  return n;
}

// The calm indigo-to-teal gradient over the whole canvas, carried on past its sides and below it
// so that the letterbox of a window of another shape is filled without a seam (the camera clears
// above it in the top colour).
inline engine::UiImage& AddBackgroundGradient(engine::Node& parent) {
  auto& below = AddUi(parent, "GradientFoot", 540, 1920 + 960).AddComponent<engine::UiImage>();
  below.size = {1080 * 3, 1920};
  below.color = BACKGROUND_BOTTOM;
  auto& gradient = AddUi(parent, "Gradient", 540, 960).AddComponent<engine::UiImage>();
  gradient.size = {1080 * 3, 1920};
  gradient.color = BACKGROUND_TOP;
  gradient.verticalGradient = true;
  gradient.gradientBottom = BACKGROUND_BOTTOM;
  return gradient;
}

// Puts the camera in front of the board, centred on it with the board dropped below the middle.
inline void PlaceBoardCamera(engine::Camera& camera) {
  camera.node().transform().localPosition = {1.5f, 1.5f + BOARD_DROP * 4 / 900.0f, -10};
  camera.orthographicSize = ORTHOGRAPHIC_SIZE;
  camera.background = BACKGROUND_TOP;
}

}  // namespace mavrel::app
