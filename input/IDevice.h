// A source of input events sampled once per frame by the input handler.
#pragma once

namespace mavrel::input {

class InputHandler;

class IDevice {
 public:
  virtual ~IDevice() = default;

  bool activated = true;
  InputHandler* inputHandler = nullptr;  // set when the handler registers the device

  // Samples once when activated.
  void Handle() {
    if (activated) HandleInput();
  }
  virtual void HandleInput() = 0;
};

}  // namespace mavrel::input
