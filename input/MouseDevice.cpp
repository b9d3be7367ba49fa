#include "input/MouseDevice.h"

#include "engine/Scene.h"
#include "input/InputHandler.h"
#include "input/TouchTimeUtil.h"

namespace mavrel::input {

namespace {
constexpr int LEFT = 0;
constexpr int32_t MOUSE_ID = 0;
}  // namespace

void MouseDevice::HandleInput() {
  if (!inputHandler) return;
  const engine::InputState& input = inputHandler->scene().input();
  // Touch input wins over the mouse, so an emulated pointer never doubles a finger.
  if (!input.touches.empty()) return;
  const engine::MouseState& mouse = input.mouse;
  engine::Vec2 position = mouse.position;

  if (pendingEnd_) {
    // The press went down and up within one frame: its start was reported alone last frame.
    pendingEnd_ = false;
    pressLive_ = false;
    inputHandler->GetEventWithId(MOUSE_ID, position, tapCount).End();
    return;
  }
  if (mouse.pressed[LEFT]) {
    float now = TouchTimeUtil::GetTime();
    tapCount = now - lastClickTime < DOUBLE_CLICK_TIME ? tapCount + 1 : 1;
    lastClickTime = now;
    inputHandler->GetEventWithId(MOUSE_ID, position, tapCount);
    oldPosition = position;
    pressLive_ = true;
    pendingEnd_ = mouse.released[LEFT] && !mouse.held[LEFT];
    return;
  }
  if (mouse.released[LEFT]) {
    if (!pressLive_) return;  // a press this device never saw (it began over a touch)
    pressLive_ = false;
    inputHandler->GetEventWithId(MOUSE_ID, position, tapCount).End();
    return;
  }
  if (mouse.held[LEFT]) {
    InputEvent& e = inputHandler->GetEventWithId(MOUSE_ID, position, tapCount);
    pressLive_ = true;
    if (position == oldPosition) {
      e.Stationary();
    } else {
      e.Move(inputHandler->moveTreshold);
      oldPosition = position;
    }
    return;
  }
  if (pressLive_) {
    // The button is up without a reported release (focus lost): the press ends here.
    pressLive_ = false;
    inputHandler->GetEventWithId(MOUSE_ID, position, tapCount).End();
  }
}

}  // namespace mavrel::input
