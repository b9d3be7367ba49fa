// A scheduler outside the game that shows the daily-reward reminder at its time even while the game
// is closed: on a desktop, the user's session manager (SystemdUserTimers). Tests use a double.
#pragma once

#include <functional>

#include "services/NotificationService.h"

namespace mavrel::services {

class ReminderScheduler {
 public:
  virtual ~ReminderScheduler() = default;
  // Has `notification` shown `seconds` from now, beside any scheduled before (Cancel takes those
  // away); `scheduled` hears whether the scheduler took it, perhaps later, from Pump.
  virtual void Schedule(double seconds, const DesktopNotification& notification, std::function<void(bool)> scheduled) = 0;
  // Takes away every reminder the game has scheduled there.
  virtual void Cancel() = 0;
  // Handles the scheduler's answers; called once a frame, never waits.
  virtual void Pump() {}
};

}  // namespace mavrel::services
