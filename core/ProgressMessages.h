// The message kinds of the stored progress: it was reset.
#pragma once

#include "core/MessageTraits.h"

namespace mavrel::game {

// Every stored value was deleted (the player reset the progress): what shows the store shows it anew.
struct ProgressResetMessage {
  virtual ~ProgressResetMessage() = default;
  virtual void OnProgressReset() = 0;
};
template <>
struct MessageTraits<ProgressResetMessage> {
  static constexpr const char* NAME = "OnProgressReset";
  static void Deliver(ProgressResetMessage& r) { r.OnProgressReset(); }
};

}  // namespace mavrel::game
