// The handle of a routine running on an executor: all a component's header needs of routines
// (the coroutine machinery is in engine/Routine.h, for the files that write or step routines).
#pragma once

#include <cstdint>

namespace mavrel::engine {

class Routine;

// The handle of a routine running on an executor; 0 is no routine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace mavrel::engine
