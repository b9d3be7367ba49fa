// One tracked finger or mouse press, from the frame it begins to the frame it ends; reused by id.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "input/InputPhase.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::input {

class InputEvent;

// Events are shared by reference: every list of events is a list of pointers into the event store.
using InputEventList = std::vector<InputEvent*>;

class InputEvent {
 public:
  InputEvent() = default;
  InputEvent(const InputEvent&) = delete;
  InputEvent& operator=(const InputEvent&) = delete;

  int32_t id = -1;                 // finger id of a touch, 0 for the mouse; -1 before the first start
  bool inUse = false;              // from Start until Reset
  bool consumerIsActive = false;   // a listener has claimed the event
  float startTime = -1;            // input-clock seconds of Start; -1 when idle
  float moveStartTime = -1;        // when it first passed the move threshold; <= 0 while not moving
  float stationaryStartTime = -1;  // start of the current run of stationary samples; -1 otherwise
  bool released = false;           // a listener let go of it (or it was reset); cleared by each sample
  // The gesture that followed it was cut short (TouchListener::Interrupt): no listener takes it
  // again before it lifts. Cleared when a press starts and when it is reset.
  bool interrupted = false;
  engine::Vec3 rayHitPoint{};      // world point the detector hit; zero when nothing was hit
  int32_t tapCount = 0;            // quick successive taps this press completes
  InputPhase phase = InputPhase::BEGAN;

  // Screen-pixel positions (window pixels, origin top-left, y down).
  engine::Vec2 StartPosition() const { return startPosition_; }
  void SetStartPosition(engine::Vec2 p) { startPosition_ = p; }
  engine::Vec2 CurrentPosition() const { return currentPosition_; }
  void SetCurrentPosition(engine::Vec2 p) { currentPosition_ = p; }
  engine::Vec2 PreviousPosition() const { return previousPosition_; }
  void SetPreviousPosition(engine::Vec2 p) { previousPosition_ = p; }
  engine::Vec2 MoveStartPosition() const { return moveStartPosition_; }
  void SetMoveStartPosition(engine::Vec2 p) { moveStartPosition_ = p; }
  // The node found under the start position when the press began; none when nothing was there.
  engine::Node* TouchedObject() const { return touchedObject_; }
  void SetTouchedObject(engine::Node* node) { touchedObject_ = node; }

  // Begins a press: in use, timed now, all positions but the previous one at `position`, BEGAN.
  InputEvent& Start(int32_t id, engine::Vec2 position, int32_t tapCount);
  // A new sample: clears `released`, shifts current to previous, ends a stationary run unless STATIONARY.
  InputEvent& Update(engine::Vec2 position);
  // A sample that did not move: STATIONARY, starting the stationary run if none is going.
  InputEvent& Stationary();
  // A sample that moved: MOVED once beyond `moveTreshold` pixels from the start, else stationary.
  InputEvent& Move(float moveTreshold);
  InputEvent& Move(float moveTreshold, float time);
  // The press lifted (or was cancelled); the input handler resets it at the end of the frame.
  InputEvent& End();
  // A listener lets go of the event; it cannot be claimed again during this press.
  void Release();
  // Restarts movement from where the finger rests now.
  void EndMove();
  // Back to idle; id, phase and positions other than the move start are kept.
  void Reset();

 private:
  static float Distance(engine::Vec2 point, engine::Vec2 centerPoint);
  static engine::Vec2 Limit(engine::Vec2 point, engine::Vec2 centerPoint, float limit);

  engine::Vec2 startPosition_{};
  engine::Vec2 currentPosition_{};
  engine::Vec2 previousPosition_{};
  engine::Vec2 moveStartPosition_{};
  engine::Node* touchedObject_ = nullptr;
};

}  // namespace mavrel::input
