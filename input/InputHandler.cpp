#include "input/InputHandler.h"

#include <algorithm>

#include "engine/Scene.h"
#include "input/InputEventUtils.h"
#include "input/InputStreamFactory.h"
#include "input/ListenerContainer.h"
#include "input/TouchTimeUtil.h"

namespace mavrel::input {

namespace {
constexpr size_t RESERVED_EVENTS = 16;
}  // namespace

InputHandler::InputHandler() {
  passEvents_.reserve(RESERVED_EVENTS);
  devices_.reserve(2);
}

void InputHandler::OnCreate() { TouchTimeHandler::Bind(&scene().time()); }

void InputHandler::OnEnable() { DuringEnable(); }

void InputHandler::OnDisable() { DuringDisable(); }

void InputHandler::DuringEnable() {
  devices_.clear();
  devices_.push_back(&mouseDevice);
  devices_.push_back(&touchDevice);
  for (IDevice* d : devices_) d->inputHandler = this;
}

void InputHandler::DuringDisable() { devices_.clear(); }

void InputHandler::OnStart() { ResetInputEvents(); }

void InputHandler::OnDestroy() {
  InputStreamFactory::Clear();
  InputEvents::Destroy();
  GetListeners().Reset();
  passEvents_.clear();
  TouchTimeHandler::Unbind(&scene().time());
}

InputEvent& InputHandler::GetEventWithId(int32_t id, engine::Vec2 position, int32_t tapCount) {
  return GetEventWithId(id, position, tapCount, GetInputEvent(id));
}

InputEvent& InputHandler::GetEventWithId(int32_t id, engine::Vec2 position, int32_t tapCount, InputEvent& inputEvent) {
  if (!inputEvent.inUse) {
    inputEvent.Start(id, position, tapCount);
    NodeDetector()(inputEvent, scene());
    passEvents_.push_back(&inputEvent);
  }
  return inputEvent.Update(position);
}

void InputHandler::OnUpdate() {
  const engine::InputState& input = scene().input();
  InputEventUtils::SetScreenSize(input.screenWidth, input.screenHeight);
  for (IDevice* device : devices_) device->Handle();
  HandleTouchEvents();
}

void InputHandler::HandleTouchEvents() {
  GetListeners().ExecuteTouchEvent(passEvents_);
  std::erase_if(passEvents_, [](InputEvent* e) {
    if (e->phase != InputPhase::ENDED) return false;
    e->Reset();
    return true;
  });
}

InputEvent& InputHandler::GetInputEvent(int32_t id) { return InputEvents::GetInputEvent(id); }

ListenerContainer& InputHandler::GetListeners() { return Listeners::Container(); }

void InputHandler::ResetInputEvents() {
  passEvents_.clear();
  InputEvents::Reset();
}

InputEventMap& InputHandler::GetInputEvents() { return InputEvents::events(); }

}  // namespace mavrel::input
