#include "input/TouchDevice.h"

#include "engine/Scene.h"
#include "input/InputHandler.h"

namespace mavrel::input {

using engine::TouchPhase;

void TouchDevice::HandleInput() {
  if (!inputHandler) return;
  const auto& touches = inputHandler->scene().input().touches;
  // The count is read again at every step, as a handler may change what the engine reports.
  for (size_t i = 0; i < touches.size(); ++i) {
    const engine::Touch& touch = touches[i];
    InputEvent& e = inputHandler->GetEventWithId(touch.fingerId, touch.position, touch.tapCount);
    switch (touch.phase) {
      case TouchPhase::Began:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        e.End();
        break;
      case TouchPhase::Moved:
        e.Move(inputHandler->moveTreshold);
        break;
      case TouchPhase::Stationary:
        e.Stationary();
        break;
    }
  }
}

}  // namespace mavrel::input
