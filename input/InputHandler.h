// The scene component that drives input each frame: devices sample, new presses are detected, the
// touch listeners dispatch the live events, and ended events are recycled.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "input/InputEvent.h"
#include "input/InputEvents.h"
#include "input/MouseDevice.h"
#include "input/NodeDetectors.h"
#include "input/TouchDevice.h"

namespace mavrel::input {

class ListenerContainer;

class InputHandler : public engine::Component {
 public:
  static constexpr float DEFAULT_MOVE_TRESHOLD = 8;

  InputHandler();

  // Scene settings.
  NodeDetectorTypes ObjectDetectorType = NodeDetectorTypes::NONE;
  float moveTreshold = DEFAULT_MOVE_TRESHOLD;  // screen pixels from the start beyond which a press moves

  MouseDevice mouseDevice;
  TouchDevice touchDevice;

  // The events in use, in the order they started; what the listeners see each frame.
  const InputEventList& EventsToPass() const { return passEvents_; }
  const std::vector<IDevice*>& GetRegisteredDevices() const { return devices_; }
  const input::NodeDetector& NodeDetector() const { return NodeDetectors::ResolveTouchDetector(ObjectDetectorType); }

  // The devices' only way to obtain an event: a press not yet in use is started, detected and queued;
  // then the sample's position is applied.
  InputEvent& GetEventWithId(int32_t id, engine::Vec2 position, int32_t tapCount);

  void OnCreate() override;
  void OnEnable() override;   // registers the mouse, then the touch device
  void OnStart() override;    // empties the event map
  void OnUpdate() override;   // samples the devices, then HandleTouchEvents
  void OnDisable() override;  // unregisters the devices
  void OnDestroy() override;  // empties the stream registry, drops the event map, resets the listeners

  // The listeners dispatch the live events; ended events leave the list and are reset.
  virtual void HandleTouchEvents();
  // Access to the shared stores; a subclass can redirect them.
  virtual InputEvent& GetInputEvent(int32_t id);
  virtual ListenerContainer& GetListeners();
  virtual void ResetInputEvents();
  virtual InputEventMap& GetInputEvents();

  void DuringEnable();
  void DuringDisable();

 private:
  InputEvent& GetEventWithId(int32_t id, engine::Vec2 position, int32_t tapCount, InputEvent& inputEvent);

  InputEventList passEvents_;
  std::vector<IDevice*> devices_;
};

}  // namespace mavrel::input
