// Geometric helpers over pairs and groups of input events (pinch distance, rotation, centre).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "input/InputEvent.h"

namespace mavrel::input {

class MultiTouch : public engine::Component {
 public:
  // Start distance minus current distance: positive when the fingers came closer since they began.
  static float DistanceDeltaAfterStart(const InputEvent& e1, const InputEvent& e2);
  // Current distance minus previous distance: positive when the fingers spread this frame.
  static float Magnitude(const InputEvent& e1, const InputEvent& e2);
  static float Angle(const InputEvent& e1, const InputEvent& e2);
  static float PreviousAngle(const InputEvent& e1, const InputEvent& e2);
  static float StartAngle(const InputEvent& e1, const InputEvent& e2);
  static float DeltaAngle(const InputEvent& e1, const InputEvent& e2);
  // The mean of the events' current positions (zero for no events).
  static engine::Vec2 CurrentPosition(const InputEventList& events);
};

}  // namespace mavrel::input
