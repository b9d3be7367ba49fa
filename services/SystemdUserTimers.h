// The daily-reward reminder scheduled with the user's systemd: a transient timer unit (it lives until
// it elapses or the session ends, and is never written to disk) that starts a transient service at
// the reminder's time, which sends the freedesktop notification with busctl, the bus client every
// systemd has. Reached over the session bus through sd-bus; every call is sent without waiting.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "services/ReminderScheduler.h"

struct sd_bus;
struct sd_bus_message;

namespace mavrel::services {

// What the session manager is asked to make for one reminder.
struct TransientReminder {
  std::string timer;     // "mavrel-daily-reward-1718000000-4242-1.timer": due, process, number
  std::string service;   // the same name, ".service"
  std::string calendar;  // when it elapses, as systemd reads a time: "2024-06-10 06:13:20 UTC"
  std::vector<std::string> command;  // the service's program and its arguments, one text each
};

class SystemdUserTimers : public ReminderScheduler {
 public:
  // The prefix of the units' names, so the game finds its own again (and only its own).
  static constexpr const char* UNIT_PREFIX = "mavrel-daily-reward-";

  // The user's service manager on the session bus; nullptr, with one log line, without a session
  // bus. A bus without a user manager is found out by the first call, which then answers false.
  static std::unique_ptr<SystemdUserTimers> Connect();
  ~SystemdUserTimers() override;

  // The units for a reminder at `due` that `busctl` (its path) shows. The texts go as arguments of
  // their own (no shell reads them); a "$", which the manager would read as a variable, is doubled.
  // `number` tells apart the reminders one start of the game asks for.
  static TransientReminder Describe(std::chrono::system_clock::time_point due, const DesktopNotification& notification,
                                    const std::string& busctl, unsigned number);

  void Schedule(double seconds, const DesktopNotification& notification, std::function<void(bool)> scheduled) override;
  void Cancel() override;
  void Pump() override;

 private:
  // Stops each unit of a ListUnitsByPatterns answer that is one of the game's.
  void StopListed(sd_bus_message* reply);
  explicit SystemdUserTimers(sd_bus* bus, std::string busctl) : bus_(bus), busctl_(std::move(busctl)) {}
  sd_bus* bus_;
  std::string busctl_;
  unsigned asked_ = 0;
  friend struct SystemdReply;
};

}  // namespace mavrel::services
