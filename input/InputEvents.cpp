#include "input/InputEvents.h"

namespace mavrel::input {

InputEventContainer::InputEventContainer() : events_(std::make_unique<InputEventMap>()) {}

InputEvent& InputEventContainer::GetInputEvent(int32_t id) {
  // try_emplace builds the event in place only when the id is new.
  return Events().try_emplace(id).first->second;
}

void InputEventContainer::Reset() { events_ = std::make_unique<InputEventMap>(); }

void InputEventContainer::Destroy() { events_.reset(); }

InputEventMap& InputEventContainer::Events() {
  if (!events_) events_ = std::make_unique<InputEventMap>();
  return *events_;
}

InputEventContainer& InputEvents::Container() {
  // Never destroyed, so components torn down at exit can still reach it.
  static auto* container = new InputEventContainer();
  return *container;
}

}  // namespace mavrel::input
