// Feeds the left mouse button into input event 0 like a touch, silent while any finger touches.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "input/IDevice.h"

namespace mavrel::input {

class MouseDevice : public IDevice {
 public:
  static constexpr float DOUBLE_CLICK_TIME = 0.4f;  // seconds between presses that count as one run

  engine::Vec2 oldPosition{};  // pointer position last seen
  float lastClickTime = -1;    // input-clock time of the last press
  int32_t tapCount = 1;

  void HandleInput() override;

 private:
  bool pressLive_ = false;   // a press of ours is in progress
  bool pendingEnd_ = false;  // pressed and released within one frame: the release is reported next frame
};

}  // namespace mavrel::input
