// The store of input events by input id, and its one process-wide instance.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "input/InputEvent.h"

namespace mavrel::input {

// Events live in a map node each, so references to them stay valid while the map lives.
using InputEventMap = std::map<int32_t, InputEvent>;

class InputEventContainer {
 public:
  InputEventContainer();

  // The event for `id`, created on first request; the same object serves every press with that id.
  // (After `Destroy` a fresh map is made on demand.)
  InputEvent& GetInputEvent(int32_t id);
  // Replaces the map with an empty one; earlier events are dropped.
  void Reset();
  // Drops the map; nothing is sampled until the next Reset.
  void Destroy();
  // The map itself (an empty one while destroyed).
  InputEventMap& Events();

 private:
  std::unique_ptr<InputEventMap> events_;
};

// Static access to the one container, made at first use.
class InputEvents {
 public:
  static InputEventContainer& Container();
  static InputEventMap& events() { return Container().Events(); }
  static InputEvent& GetInputEvent(int32_t id) { return Container().GetInputEvent(id); }
  static void Reset() { Container().Reset(); }
  static void Destroy() { Container().Destroy(); }
};

}  // namespace mavrel::input
