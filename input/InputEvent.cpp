#include "input/InputEvent.h"

#include <cmath>

#include "input/TouchTimeUtil.h"

namespace mavrel::input {

using engine::Vec2;

InputEvent& InputEvent::Start(int32_t newId, Vec2 position, int32_t newTapCount) {
  inUse = true;
  startTime = TouchTimeUtil::GetTime();
  id = newId;
  startPosition_ = position;
  moveStartPosition_ = position;
  currentPosition_ = position;
  tapCount = newTapCount;
  phase = InputPhase::BEGAN;
  interrupted = false;
  return *this;
}

InputEvent& InputEvent::Update(Vec2 position) {
  released = false;
  previousPosition_ = currentPosition_;
  currentPosition_ = position;
  if (phase != InputPhase::STATIONARY) stationaryStartTime = -1;
  return *this;
}

InputEvent& InputEvent::Stationary() {
  if (stationaryStartTime < 0) stationaryStartTime = TouchTimeUtil::GetTime();
  phase = InputPhase::STATIONARY;
  return *this;
}

InputEvent& InputEvent::Move(float moveTreshold) { return Move(moveTreshold, TouchTimeUtil::GetTime()); }

InputEvent& InputEvent::Move(float moveTreshold, float time) {
  if (!(moveStartTime > 0)) {
    if (!(Distance(startPosition_, currentPosition_) > moveTreshold)) {
      // Jitter within the threshold rests, and the move start follows the finger.
      moveStartPosition_ = currentPosition_;
      return Stationary();
    }
    moveStartTime = time;
    moveStartPosition_ = Limit(currentPosition_, startPosition_, moveTreshold);
  }
  phase = InputPhase::MOVED;
  return *this;
}

InputEvent& InputEvent::End() {
  phase = InputPhase::ENDED;
  return *this;
}

void InputEvent::Release() {
  consumerIsActive = false;
  released = true;
}

void InputEvent::EndMove() {
  moveStartTime = -1;
  moveStartPosition_ = currentPosition_;
}

void InputEvent::Reset() {
  consumerIsActive = false;
  released = true;
  moveStartTime = -1;
  moveStartPosition_ = currentPosition_;
  inUse = false;
  startTime = -1;
  stationaryStartTime = -1;
  tapCount = 0;
  interrupted = false;
  touchedObject_ = nullptr;
  rayHitPoint = {};
}

float InputEvent::Distance(Vec2 point, Vec2 centerPoint) { return (point - centerPoint).Length(); }

Vec2 InputEvent::Limit(Vec2 point, Vec2 centerPoint, float limit) {
  if (Distance(point, centerPoint) <= limit) return point;
  float a = std::atan2(point.y - centerPoint.y, point.x - centerPoint.x);
  return centerPoint + Vec2{std::cos(a), std::sin(a)} * limit;
}

}  // namespace mavrel::input
