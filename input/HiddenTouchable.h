// A text label used as an invisible touch target in the interface; it adds nothing to the label.
#pragma once

#include "engine/ui/UiText.h"

namespace mavrel::input {

class HiddenTouchable : public engine::UiText {};

}  // namespace mavrel::input
