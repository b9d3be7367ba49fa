// The phase of a tracked press and the declared kinds of input.
#pragma once

#include <cstdint>

namespace mavrel::input {

// Numbered like the engine's touch phases, so the touch device reads them directly. A cancelled
// touch is reported as ENDED; no event ever holds CANCELED.
enum class InputPhase : int32_t { BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };

// What kind of device an input comes from; nothing in the pipeline branches on it.
enum class InputType : int32_t { TOUCH = 0, MOUSE = 1, ACCELERATION = 2 };

}  // namespace mavrel::input
