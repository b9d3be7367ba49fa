// A button that holds an on/off value: a press flips it and tells `onValueChanged`.
#pragma once

#include <functional>

#include "engine/ui/Ui.h"

namespace mavrel::engine {

class Toggle : public Button {
 public:
  Toggle();

  bool isOn = true;
  // Called with the new value whenever it changes (a press, or SetIsOn with another value).
  std::function<void(bool)> onValueChanged;

  // Sets the value; tells `onValueChanged` only when the value changes.
  void SetIsOn(bool value);
};

}  // namespace mavrel::engine
