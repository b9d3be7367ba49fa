// A touch listener: follows its events through their phases each frame and reports the gesture on
// its class's streams (start, move, stationary, end, end after a move).
//
// A subclass sets itself up by extending OnStart:
//   void OnStart() override {
//     TouchListener::OnStart();
//     OnTouchStart().Add(Handler::Of<&TileMoveController::WhatDidIHit>(*this));
//   }
// OnStart runs before the component's first frame and again whenever it is enabled after a disable;
// disabling unregisters it (and clears its class's handlers when it was the last of its class).
#pragma once

#include <array>
#include <cstdint>

#include "input/BaseListener.h"

namespace mavrel::input {

class TouchListener : public BaseListener {
 public:
  using Handler = InputEventStream::Handler;
  using PhaseAction = void (TouchListener::*)(const InputEventList&);

  ~TouchListener() override;

  // Rank of each phase when the phase of several events is decided: ended over moved over stationary.
  static constexpr std::array<int, 5> phasePriority = {0 /*BEGAN*/, 2 /*MOVED*/, 1 /*STATIONARY*/, 4 /*ENDED*/,
                                                       3 /*CANCELED*/};

  // Negated priority comparison: sorting by it puts higher priorities first.
  virtual int CompareTo(const TouchListener& other) const;
  // Installs the phase actions and registers the listener; subclasses call this first, then add handlers.
  void OnStart() override;
  virtual void TouchStarted(const InputEventList& inputEvents);
  virtual void TouchMoved(const InputEventList& inputEvents);
  virtual void TouchStationary(const InputEventList& inputEvents);
  virtual void EndListener(const InputEventList& inputEvents);
  // One frame's dispatch over the input handler's live events.
  virtual void ExecuteTouchEvent(const InputEventList& passEvents);
  virtual void AddListener(TouchListener& listener);
  virtual void RemoveListener(TouchListener& listener);

  // Reports the end, releases the held events, and resets the listener even if a handler throws.
  void TouchEnded(const InputEventList& inputEvents);
  // Ends the gesture under way as a lift would (its end is reported with the held events, which are
  // released), and no listener takes those presses again until they lift. The container does it to
  // a listener muted in the middle of a gesture, so that what the gesture moved is never left
  // half-way; a listener that follows nothing is only reset.
  void Interrupt();
  // True when every held event rests; then, with `stationaryEndsMove`, the current move ends.
  bool IsStationary();
  // The highest-ranked phase among the events, from BEGAN.
  static InputPhase getPhase(const InputEventList& inputEvents);
  // With `touchPhase` ENDED while another held event goes on, the lifted events are replaced by free
  // ones and the phase of the new set is returned; otherwise `touchPhase`. A gesture whose events
  // all lifted (every gesture of one finger) ends: it belongs to the fingers that made it.
  InputPhase tryToReplaseEndedEvents(InputPhase touchPhase, const InputEventList& inputEvents,
                                     InputEventList& consumed);
  // Up to `count` events that this listener could take, in order; false when fewer exist.
  bool GetReplacements(const InputEventList& inputEvents, size_t count, InputEventList& out);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  std::array<PhaseAction, 5> touchActions{};

 private:
  bool startedOnce_ = false;
  InputEventList scratch_;  // reused by the replacement of ended events
};

}  // namespace mavrel::input
