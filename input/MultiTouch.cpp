#include "input/MultiTouch.h"

#include "input/InputEventUtils.h"

namespace mavrel::input {

using engine::Vec2;

namespace {
float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
}  // namespace

float MultiTouch::DistanceDeltaAfterStart(const InputEvent& e1, const InputEvent& e2) {
  return Distance(e1.StartPosition(), e2.StartPosition()) - Distance(e1.CurrentPosition(), e2.CurrentPosition());
}

float MultiTouch::Magnitude(const InputEvent& e1, const InputEvent& e2) {
  return Distance(e1.CurrentPosition(), e2.CurrentPosition()) - Distance(e1.PreviousPosition(), e2.PreviousPosition());
}

float MultiTouch::Angle(const InputEvent& e1, const InputEvent& e2) {
  return InputEventUtils::GetAngle(e1.CurrentPosition() - e2.CurrentPosition());
}

float MultiTouch::PreviousAngle(const InputEvent& e1, const InputEvent& e2) {
  return InputEventUtils::GetAngle(e1.PreviousPosition() - e2.PreviousPosition());
}

float MultiTouch::StartAngle(const InputEvent& e1, const InputEvent& e2) {
  return InputEventUtils::GetAngle(e1.StartPosition() - e2.StartPosition());
}

float MultiTouch::DeltaAngle(const InputEvent& e1, const InputEvent& e2) { return Angle(e1, e2) - PreviousAngle(e1, e2); }

Vec2 MultiTouch::CurrentPosition(const InputEventList& events) {
  if (events.empty()) return {};
  Vec2 sum{};
  for (const InputEvent* e : events) sum = sum + e->CurrentPosition();
  return sum / static_cast<float>(events.size());
}

}  // namespace mavrel::input
