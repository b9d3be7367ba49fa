// The input of one frame as the backend sampled it: touches, mouse, back key, screen size.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace mavrel::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger this frame. Positions are window pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};
  int tapCount = 1;
};

struct MouseState {
  Vec2 position{};
  bool present = false;     // a mouse has been seen
  bool held[3] = {};        // left, right, middle held now
  bool pressed[3] = {};     // went down this frame
  bool released[3] = {};    // went up this frame
};

struct InputState {
  std::vector<Touch> touches;
  MouseState mouse;
  bool backPressed = false;   // Escape or the platform back key, this frame
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool touchSupported = false;

  // Clears the per-frame edges, keeping held buttons and positions.
  void BeginFrame() {
    for (int i = 0; i < 3; ++i) mouse.pressed[i] = mouse.released[i] = false;
    backPressed = false;
  }
};

}  // namespace mavrel::engine
