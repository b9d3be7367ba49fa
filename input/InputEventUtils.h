// Small geometric helpers over one input event, in screen pixels.
#pragma once

#include "engine/Math.h"
#include "input/InputEvent.h"

namespace mavrel::input {

class InputEventUtils {
 public:
  // This frame's movement: current minus previous position.
  static engine::Vec2 GetDelta(const InputEvent& e);
  // Movement since the press began: current minus start position.
  static engine::Vec2 GetDeltaAfterStart(const InputEvent& e);
  // A delta as a fraction of the screen size (whole pixels).
  static engine::Vec2 GetScreenDelta(engine::Vec2 delta, int screenWidth, int screenHeight);
  // The same, with the screen size the input handler sampled last (1080 x 1920 before any).
  static engine::Vec2 GetScreenDelta(engine::Vec2 delta);
  // A delta as a fraction of the 1080 x 1920 canvas as the window shows it, bars left out: a swipe
  // across the whole picture is the same fraction in a tall, a wide or a reference window.
  static engine::Vec2 GetCanvasDelta(engine::Vec2 delta, int screenWidth, int screenHeight);
  static engine::Vec2 GetCanvasDelta(engine::Vec2 delta);
  // Degrees in (0, 360], measured from the y axis: (0, 1) is 180, (1, 0) is 270.
  static float GetAngle(engine::Vec2 direction);

  // Called by the input handler each frame with the sampled screen size.
  static void SetScreenSize(int width, int height);
};

}  // namespace mavrel::input
