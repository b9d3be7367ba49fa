// Feeds the engine's touches of this frame into input events, by finger id.
#pragma once

#include "input/IDevice.h"

namespace mavrel::input {

class TouchDevice : public IDevice {
 public:
  void HandleInput() override;
};

}  // namespace mavrel::input
