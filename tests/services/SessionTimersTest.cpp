// The reminder as the user's session manager is asked to keep it: a transient timer named as the
// game's own, elapsing at the reminder's time, that starts busctl with the notification's texts as
// arguments of their own; and no session manager without a session bus.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/SystemdUserTimers.h"

using namespace mavrel;
using services::SystemdUserTimers;

namespace {

// 2024-06-10 06:13:20 UTC.
const std::chrono::system_clock::time_point DUE{std::chrono::seconds(1718000000)};

// Sets an environment variable for the test's length, or takes it away.
struct Env {
  std::string name;
  std::optional<std::string> was;
  Env(std::string n, const char* value) : name(std::move(n)) {
    if (const char* old = std::getenv(name.c_str())) was = old;
    if (value) setenv(name.c_str(), value, 1);
    else unsetenv(name.c_str());
  }
  ~Env() {
    if (was) setenv(name.c_str(), was->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

}  // namespace

TEST(SessionTimers, AReminderIsATimerOfTheGamesThatStartsBusctlWithTheTextsAsTheirOwnArguments) {
  const services::DesktopNotification reminder{"Mavrel Daily Reward", "Free Daily Reward Available, Come and Play!",
                                               "file:///home/ann/games/mavrel/UI/logo.svg"};
  const services::TransientReminder r = SystemdUserTimers::Describe(DUE, reminder, "/usr/bin/busctl", 3);
  EXPECT_EQ(r.calendar, "2024-06-10 06:13:20 UTC");
  EXPECT_EQ(r.timer.rfind(SystemdUserTimers::UNIT_PREFIX, 0), 0u) << r.timer;
  EXPECT_EQ(r.timer.substr(r.timer.size() - 6), ".timer");
  EXPECT_EQ(r.service, r.timer.substr(0, r.timer.size() - 6) + ".service") << "the timer starts its own service";
  EXPECT_EQ(r.command, (std::vector<std::string>{"/usr/bin/busctl", "--user", "--", "call", "org.freedesktop.Notifications",
                                                 "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                                 "Notify", "susssasa{sv}i", "Mavrel", "0",
                                                 "file:///home/ann/games/mavrel/UI/logo.svg", "Mavrel Daily Reward",
                                                 "Free Daily Reward Available, Come and Play!", "0", "0", "-1"}));
  // Two reminders for the same second still have names of their own.
  EXPECT_NE(SystemdUserTimers::Describe(DUE, reminder, "/usr/bin/busctl", 4).timer, r.timer);
}

// The manager would read "$NAME" as a variable: a "$" in a text (an install folder's name) reaches
// busctl as it is, doubled for the manager; nothing is read by a shell.
TEST(SessionTimers, ADollarInATextIsPassedOnAsItIs) {
  const services::DesktopNotification reminder{"Mavrel Daily Reward", "Come and Play!",
                                               "file:///opt/$HOME games/mavrel/UI/logo.svg"};
  const services::TransientReminder r = SystemdUserTimers::Describe(DUE, reminder, "/usr/bin/busctl", 1);
  EXPECT_EQ(r.command.at(11), "file:///opt/$$HOME games/mavrel/UI/logo.svg");
}

TEST(SessionTimers, WithoutASessionBusThereIsNoSessionManager) {
  Env bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  Env runtime("XDG_RUNTIME_DIR", nullptr);
  engine::LogCapture log;
  EXPECT_EQ(SystemdUserTimers::Connect(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "No session manager to keep the daily-reward reminder"));
}
