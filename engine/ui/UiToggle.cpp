#include "engine/ui/UiToggle.h"

namespace mavrel::engine {

Toggle::Toggle() {
  onClick = [this] { SetIsOn(!isOn); };
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  isOn = value;
  if (onValueChanged) onValueChanged(isOn);
}

}  // namespace mavrel::engine
