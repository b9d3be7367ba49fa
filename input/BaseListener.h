// The rules of a touch listener: when it may take an event, when it activates, what it holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "input/InputEvent.h"
#include "input/InputEventStream.h"
#include "input/InputStream.h"
#include "input/NodeMatcher.h"

namespace mavrel::input {

class ListenerContainer;

class BaseListener : public engine::Component {
 public:
  using EventAction = std::function<void(InputEvent&)>;

  BaseListener();

  // Scene settings.
  int32_t fingerCount = 1;            // it activates only when it holds exactly this many events
  int32_t priority = 5;               // higher goes first
  float activationDelay = 0;          // seconds an event must have lasted before it can be taken
  bool activateOnMove = false;        // activate only once the event moved beyond the threshold
  bool SeparateEndAfterMove = false;  // end on OnTouchEndAfterMove instead of OnTouchEnd after a move
  bool stationaryEndsMove = false;    // all events resting ends the current move
  bool useConsumedEvents = false;     // may follow events another listener claimed; claims none itself
  bool acceptsTouchEvents = true;     // while false the container skips it (it stays registered) and
                                      // ends a gesture it is following (TouchListener::Interrupt)
  std::vector<NodeMatcher> activatesOnNodes;  // if any, one must find a held event

  // Shared, stateless actions over one event.
  static const EventAction releaseEvent;   // Release()
  static const EventAction activateEvent;  // consumerIsActive = true
  static const EventAction endMovement;    // EndMove()

  bool IsActivated() const { return Activated; }
  bool IsMoveActivated() const { return moveActivated; }
  const InputEventList& GetConsumedEvents() const { return consumedEvents; }

  // The plain streams of this listener's class (set while the listener is enabled).
  InputEventStream& OnTouchStart() { return Stream().OnTouchStart; }
  InputEventStream& OnTouchMove() { return Stream().OnTouchMove; }
  InputEventStream& OnTouchStationary() { return Stream().OnTouchStationary; }
  InputEventStream& OnTouchEnd() { return Stream().OnTouchEnd; }
  InputEventStream& OnTouchEndAfterMove() { return Stream().OnTouchEndAfterMove; }

  // Activates at once when already active; otherwise tries, claims its events unless it follows
  // claimed ones, and reports OnTouchStart. Returns whether it is active.
  bool ActivateListener(InputEvent& inputEvent);
  virtual bool TryToActivate(InputEvent& inputEvent);
  virtual bool ActivationRule(InputEvent& inputEvent);
  virtual bool ConsumeEvent(InputEvent& inputEvent);
  virtual InputStream* GetInputStream() { return inputStream; }
  // Reset, and with `shouldClearInputStream` the class's stream handlers go too.
  virtual void Clear(bool shouldClearInputStream);
  virtual float GetTime();

  bool NeedToConsumeMoreEvents() const;
  bool CanConsumeEvent(const InputEvent& inputEvent);
  bool DelayTimePassed(const InputEvent& inputEvent);
  void ApplyToEvents(const EventAction& action);
  void Reset();

  // The simple name of the concrete class (e.g. "TileMoveController"); listeners of one class share
  // one input stream.
  const std::string& ListenerName() const;

 protected:
  friend class ListenerContainer;
  bool activatesOnNode() const;
  InputStream& Stream();

  InputStream* inputStream = nullptr;
  InputEventList consumedEvents;
  bool Activated = false;
  bool moveActivated = false;

 private:
  mutable std::string name_;
};

}  // namespace mavrel::input
