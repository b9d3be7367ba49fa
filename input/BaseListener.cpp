#include "input/BaseListener.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include "input/ListenerContainer.h"
#include "input/TouchTimeUtil.h"

namespace mavrel::input {

const BaseListener::EventAction BaseListener::releaseEvent = [](InputEvent& e) { e.Release(); };
const BaseListener::EventAction BaseListener::activateEvent = [](InputEvent& e) { e.consumerIsActive = true; };
const BaseListener::EventAction BaseListener::endMovement = [](InputEvent& e) { e.EndMove(); };

BaseListener::BaseListener() { consumedEvents.reserve(4); }

bool BaseListener::ActivateListener(InputEvent& inputEvent) {
  if (Activated) return true;
  Activated = TryToActivate(inputEvent);
  if (Activated) {
    if (!useConsumedEvents) ApplyToEvents(activateEvent);
    OnTouchStart().Execute(consumedEvents);
  }
  return Activated;
}

bool BaseListener::TryToActivate(InputEvent& inputEvent) {
  if (NeedToConsumeMoreEvents() && CanConsumeEvent(inputEvent)) ConsumeEvent(inputEvent);
  return ActivationRule(inputEvent);
}

bool BaseListener::NeedToConsumeMoreEvents() const {
  return static_cast<int32_t>(consumedEvents.size()) < fingerCount;
}

bool BaseListener::CanConsumeEvent(const InputEvent& inputEvent) {
  if (inputEvent.phase == InputPhase::ENDED || inputEvent.released || inputEvent.interrupted) return false;
  if (inputEvent.consumerIsActive && !useConsumedEvents) return false;
  return DelayTimePassed(inputEvent);
}

bool BaseListener::DelayTimePassed(const InputEvent& inputEvent) {
  return GetTime() >= inputEvent.startTime + activationDelay;
}

bool BaseListener::ConsumeEvent(InputEvent& inputEvent) {
  if (std::find(consumedEvents.begin(), consumedEvents.end(), &inputEvent) != consumedEvents.end()) return false;
  consumedEvents.push_back(&inputEvent);
  return true;
}

bool BaseListener::ActivationRule(InputEvent& inputEvent) {
  if (!activatesOnNode()) return false;
  if (activateOnMove && inputEvent.phase != InputPhase::MOVED && !moveActivated) return false;
  return static_cast<int32_t>(consumedEvents.size()) == fingerCount;
}

bool BaseListener::activatesOnNode() const {
  if (activatesOnNodes.empty()) return true;
  for (const NodeMatcher& m : activatesOnNodes)
    if (m.Match(consumedEvents)) return true;
  return false;
}

void BaseListener::ApplyToEvents(const EventAction& action) {
  for (InputEvent* e : consumedEvents) action(*e);
}

void BaseListener::Reset() {
  Activated = false;
  moveActivated = false;
  consumedEvents.clear();
}

void BaseListener::Clear(bool shouldClearInputStream) {
  Reset();
  if (shouldClearInputStream && inputStream) inputStream->Clear();
}

float BaseListener::GetTime() { return TouchTimeUtil::GetTime(); }

const std::string& BaseListener::ListenerName() const {
  if (name_.empty()) {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    name_ = ListenerClassName(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
  }
  return name_;
}

InputStream& BaseListener::Stream() {
  // Before it is enabled a listener already reaches its class's stream.
  if (!inputStream) inputStream = &Listeners::Get(ListenerName());
  return *inputStream;
}

}  // namespace mavrel::input
