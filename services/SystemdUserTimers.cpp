#include "services/SystemdUserTimers.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "engine/Log.h"

namespace mavrel::services {

namespace {
constexpr const char* SYSTEMD = "org.freedesktop.systemd1";
constexpr const char* SYSTEMD_PATH = "/org/freedesktop/systemd1";
constexpr const char* MANAGER = "org.freedesktop.systemd1.Manager";

// Where systemd installs busctl (a fixed place: the search path is not asked).
std::string FindBusctl() {
  for (const char* path : {"/usr/bin/busctl", "/bin/busctl"})
    if (access(path, X_OK) == 0) return path;
  return "";
}

// A text the service manager passes on as it is: "$" would start the name of a variable.
std::string Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '$') out += '$';
  }
  return out;
}

int Check(int r, bool& failed) {
  if (r < 0) failed = true;
  return r;
}
}  // namespace

// One call's answer and whom to tell.
struct SystemdReply {
  SystemdUserTimers* owner = nullptr;
  std::function<void(bool)> scheduled;  // StartTransientUnit
  bool listing = false;                 // ListUnitsByPatterns, for Cancel

  static int Handle(sd_bus_message* reply, void* userdata, sd_bus_error*) {
    auto* self = static_cast<SystemdReply*>(userdata);
    if (sd_bus_message_is_method_error(reply, nullptr)) {
      const sd_bus_error* error = sd_bus_message_get_error(reply);
      const std::string why = error && error->message ? error->message : "unknown error";
      if (self->scheduled) {
        engine::Log::Info("The session manager did not take the daily-reward reminder (" + why +
                          "); the game shows it while it runs");
        self->scheduled(false);
      } else {
        engine::Log::Debug("The session manager did not list the game's reminders (" + why + ")");
      }
      return 0;
    }
    if (self->scheduled) {
      self->scheduled(true);
      return 0;
    }
    if (self->listing) self->owner->StopListed(reply);
    return 0;
  }
  static void Destroy(void* userdata) { delete static_cast<SystemdReply*>(userdata); }
};

std::unique_ptr<SystemdUserTimers> SystemdUserTimers::Connect() {
  sd_bus* bus = nullptr;
  const int r = sd_bus_open_user(&bus);
  if (r < 0) {
    engine::Log::Info(std::string("No session manager to keep the daily-reward reminder (no session bus: ") +
                      std::strerror(-r) + "); the game shows it while it runs");
    return nullptr;
  }
  return std::unique_ptr<SystemdUserTimers>(new SystemdUserTimers(bus, FindBusctl()));
}

SystemdUserTimers::~SystemdUserTimers() {
  sd_bus_flush(bus_);
  sd_bus_flush_close_unref(bus_);
}

TransientReminder SystemdUserTimers::Describe(std::chrono::system_clock::time_point due,
                                              const DesktopNotification& notification, const std::string& busctl,
                                              unsigned number) {
  const std::time_t at = std::chrono::system_clock::to_time_t(due);
  std::tm utc{};
  gmtime_r(&at, &utc);
  char calendar[64];
  std::strftime(calendar, sizeof calendar, "%Y-%m-%d %H:%M:%S UTC", &utc);
  TransientReminder reminder;
  const std::string name = std::string(UNIT_PREFIX) + std::to_string(static_cast<long long>(at)) + "-" +
                           std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(number);
  reminder.timer = name + ".timer";
  reminder.service = name + ".service";
  reminder.calendar = calendar;
  // busctl call DESTINATION PATH INTERFACE METHOD SIGNATURE ARGUMENTS: Notify(app name, replaces
  // id, icon, title, body, actions, hints, timeout); "--" ends busctl's own options, so that no
  // argument is read as one.
  reminder.command = {busctl,
                      "--user",
                      "--",
                      "call",
                      "org.freedesktop.Notifications",
                      "/org/freedesktop/Notifications",
                      "org.freedesktop.Notifications",
                      "Notify",
                      "susssasa{sv}i",
                      "Mavrel",
                      "0",
                      notification.icon,
                      notification.title,
                      notification.body,
                      "0",
                      "0",
                      "-1"};
  for (std::string& part : reminder.command) part = Literal(part);
  return reminder;
}

void SystemdUserTimers::Schedule(double seconds, const DesktopNotification& notification,
                                 std::function<void(bool)> scheduled) {
  if (busctl_.empty()) {
    engine::Log::Info("No busctl to send the daily-reward reminder from the session manager; the game shows it while it runs");
    if (scheduled) scheduled(false);
    return;
  }
  const auto due = std::chrono::system_clock::now() +
                   std::chrono::seconds(static_cast<long long>(seconds < 0 ? 0 : seconds));
  const TransientReminder r = Describe(due, notification, busctl_, ++asked_);
  std::vector<const char*> argv;
  for (const std::string& part : r.command) argv.push_back(part.c_str());
  argv.push_back(nullptr);

  sd_bus_message* m = nullptr;
  bool failed = false;
  Check(sd_bus_message_new_method_call(bus_, &m, SYSTEMD, SYSTEMD_PATH, MANAGER, "StartTransientUnit"), failed);
  if (!failed) {
    Check(sd_bus_message_append(m, "ss", r.timer.c_str(), "fail"), failed);
    // The timer: when it elapses, and that it goes away then.
    Check(sd_bus_message_open_container(m, 'a', "(sv)"), failed);
    Check(sd_bus_message_append(m, "(sv)", "Description", "s", "Mavrel's daily-reward reminder"), failed);
    Check(sd_bus_message_append(m, "(sv)", "TimersCalendar", "a(ss)", 1, "OnCalendar", r.calendar.c_str()), failed);
    Check(sd_bus_message_append(m, "(sv)", "RemainAfterElapse", "b", 0), failed);
    Check(sd_bus_message_append(m, "(sv)", "AccuracyUSec", "t", static_cast<uint64_t>(1000000)), failed);
    Check(sd_bus_message_close_container(m), failed);
    // The service it starts: the notification sent, and the unit gone whatever came of it.
    Check(sd_bus_message_open_container(m, 'a', "(sa(sv))"), failed);
    Check(sd_bus_message_open_container(m, 'r', "sa(sv)"), failed);
    Check(sd_bus_message_append(m, "s", r.service.c_str()), failed);
    Check(sd_bus_message_open_container(m, 'a', "(sv)"), failed);
    Check(sd_bus_message_append(m, "(sv)", "Description", "s", "Mavrel's daily-reward reminder"), failed);
    Check(sd_bus_message_append(m, "(sv)", "CollectMode", "s", "inactive-or-failed"), failed);
    Check(sd_bus_message_open_container(m, 'r', "sv"), failed);
    Check(sd_bus_message_append(m, "s", "ExecStart"), failed);
    Check(sd_bus_message_open_container(m, 'v', "a(sasb)"), failed);
    Check(sd_bus_message_open_container(m, 'a', "(sasb)"), failed);
    Check(sd_bus_message_open_container(m, 'r', "sasb"), failed);
    Check(sd_bus_message_append(m, "s", r.command.front().c_str()), failed);
    Check(sd_bus_message_append_strv(m, const_cast<char**>(argv.data())), failed);
    Check(sd_bus_message_append(m, "b", 0), failed);
    for (int i = 0; i < 7; ++i) Check(sd_bus_message_close_container(m), failed);
  }
  auto* reply = new SystemdReply{this, scheduled ? std::move(scheduled) : [](bool) {}, false};
  sd_bus_slot* slot = nullptr;
  if (!failed && Check(sd_bus_call_async(bus_, &slot, m, &SystemdReply::Handle, reply, 0), failed) >= 0) {
    sd_bus_slot_set_destroy_callback(slot, &SystemdReply::Destroy);
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
    engine::Log::Debug("Daily-reward reminder asked of the session manager for " + r.calendar);
  } else {
    engine::Log::Info("The daily-reward reminder could not be put to the session manager; the game shows it while it runs");
    reply->scheduled(false);
    delete reply;
  }
  sd_bus_message_unref(m);
}

void SystemdUserTimers::Cancel() {
  // The game's timers, whichever start of the game made them: listed first, then each stopped.
  sd_bus_message* m = nullptr;
  bool failed = false;
  Check(sd_bus_message_new_method_call(bus_, &m, SYSTEMD, SYSTEMD_PATH, MANAGER, "ListUnitsByPatterns"), failed);
  const std::string pattern = std::string(UNIT_PREFIX) + "*.timer";
  if (!failed) {
    Check(sd_bus_message_append(m, "as", 0), failed);
    Check(sd_bus_message_append(m, "as", 1, pattern.c_str()), failed);
  }
  auto* reply = new SystemdReply{this, nullptr, true};
  sd_bus_slot* slot = nullptr;
  if (!failed && Check(sd_bus_call_async(bus_, &slot, m, &SystemdReply::Handle, reply, 0), failed) >= 0) {
    sd_bus_slot_set_destroy_callback(slot, &SystemdReply::Destroy);
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
  } else {
    delete reply;
  }
  sd_bus_message_unref(m);
}

void SystemdUserTimers::StopListed(sd_bus_message* reply) {
  if (sd_bus_message_enter_container(reply, 'a', "(ssssssouso)") < 0) return;
  const char* name = nullptr;
  while (sd_bus_message_enter_container(reply, 'r', "ssssssouso") > 0) {
    const char *description, *load, *active, *sub, *following, *jobType, *path, *jobPath;
    uint32_t job = 0;
    if (sd_bus_message_read(reply, "ssssssouso", &name, &description, &load, &active, &sub, &following, &path, &job,
                            &jobType, &jobPath) < 0 ||
        sd_bus_message_exit_container(reply) < 0)
      break;
    if (std::strncmp(name, UNIT_PREFIX, std::strlen(UNIT_PREFIX)) != 0) continue;
    sd_bus_call_method_async(bus_, nullptr, SYSTEMD, SYSTEMD_PATH, MANAGER, "StopUnit", nullptr, nullptr, "ss", name,
                             "replace");
  }
  sd_bus_message_exit_container(reply);
}

void SystemdUserTimers::Pump() {
  while (sd_bus_process(bus_, nullptr) > 0) {
  }
}

}  // namespace mavrel::services
