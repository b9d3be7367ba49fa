#include "services/NotificationsManager.h"

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace mavrel::services {

namespace {
struct NotificationState {
  std::shared_ptr<NotificationService> service;
  std::shared_ptr<ReminderScheduler> scheduler;
  std::string icon;
  // The id of the reminder on screen, to take it off when cancelled; 0 for none.
  uint32_t shownId = 0;
};

NotificationState& State() { return engine::Context::Current().Get<NotificationState>(); }

DesktopNotification Reminder() {
  return {NotificationsManager::DAILY_REWARD_TITLE, NotificationsManager::DAILY_REWARD_TEXT, State().icon};
}

// Puts the reminder due at `due` to the session manager; once it took it (and it is still the one
// scheduled), the store marks it as the session's.
void PutToSession(const engine::DateTime& due) {
  NotificationState& s = State();
  if (!s.scheduler) return;
  const double seconds = static_cast<double>(due.ToSeconds() - engine::Clock::Now().ToSeconds());
  const std::string dueText = due.ToString();
  s.scheduler->Schedule(seconds, Reminder(), [dueText](bool taken) {
    if (!taken || !engine::Context::CurrentOrNull()) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.GetString(NotificationsManager::REMINDER_DUE_PREF_NAME) != dueText) return;  // replaced or cancelled since
    prefs.SetString(NotificationsManager::REMINDER_SESSION_PREF_NAME, "ON");
    engine::Log::Info("Daily-reward reminder of " + dueText + " kept by the session manager");
  });
}

void ForgetReminder() {
  engine::Prefs& prefs = engine::Prefs::Current();
  for (const char* key : {NotificationsManager::REMINDER_DUE_PREF_NAME, NotificationsManager::REMINDER_SESSION_PREF_NAME})
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
}
}  // namespace

bool NotificationsManager::GetNotificationsEnabled() {
  return engine::Prefs::Current().GetString(NOTIFICATIONS_PREF_NAME) != "OFF";
}

void NotificationsManager::SetNotificationsEnabled(bool isOn) {
  engine::Prefs::Current().SetString(NOTIFICATIONS_PREF_NAME, isOn ? "ON" : "OFF");
  engine::Prefs::Current().Save();
  notificationsOn = isOn;
  if (!isOn) CancelAll();
}

void NotificationsManager::CancelAll() {
  ForgetReminder();
  NotificationState& s = State();
  if (s.shownId != 0 && s.service) s.service->Close(s.shownId);
  s.shownId = 0;
  if (s.scheduler) s.scheduler->Cancel();
}

void NotificationsManager::SetDailyRewardNotification(double seconds) {
  if (!GetNotificationsEnabled()) return;
  const engine::DateTime due = engine::Clock::Now().AddSeconds(static_cast<int64_t>(seconds < 0 ? 0 : seconds));
  ForgetReminder();
  engine::Prefs::Current().SetString(REMINDER_DUE_PREF_NAME, due.ToString());
  engine::Log::Info("Daily-reward reminder scheduled for " + due.ToString());
  PutToSession(due);
}

bool NotificationsManager::ReminderWithSession() {
  return engine::Prefs::Current().GetString(REMINDER_SESSION_PREF_NAME) == "ON";
}

std::optional<engine::DateTime> NotificationsManager::ScheduledReminder() {
  return engine::DateTime::Parse(engine::Prefs::Current().GetString(REMINDER_DUE_PREF_NAME));
}

void NotificationsManager::SetService(std::shared_ptr<NotificationService> service) { State().service = std::move(service); }
void NotificationsManager::SetScheduler(std::shared_ptr<ReminderScheduler> scheduler) {
  State().scheduler = std::move(scheduler);
}
void NotificationsManager::SetIcon(std::string icon) { State().icon = std::move(icon); }

void NotificationsManager::OnStart() {
  notificationsOn = GetNotificationsEnabled();
  const std::string stored = engine::Prefs::Current().GetString(REMINDER_DUE_PREF_NAME);
  if (stored.empty()) return;
  const auto due = engine::DateTime::Parse(stored);
  if (!due || *due <= engine::Clock::Now()) {
    if (due && ReminderWithSession()) {
      engine::Log::Debug("The daily-reward reminder of " + stored + " was the session manager's to show");
    } else {
      // Nothing could show it while the game was closed; a damaged time is no reminder either.
      engine::Log::Info("The daily-reward reminder of " + engine::Log::Excerpt(stored) +
                        " fell due while the game was closed; dropped");
    }
    ForgetReminder();
    return;
  }
  // One the game kept while no session manager was there goes to the one there is now.
  if (!ReminderWithSession() && GetNotificationsEnabled()) PutToSession(*due);
}

void NotificationsManager::OnUpdate() {
  NotificationState& s = State();
  if (s.service) s.service->Pump();
  if (s.scheduler) s.scheduler->Pump();
  const auto due = ScheduledReminder();
  if (!due || engine::Clock::Now() < *due) return;
  const bool session = ReminderWithSession();
  ForgetReminder();
  if (session) return;  // the session manager shows it
  if (!s.service) {
    engine::Log::Debug("Daily-reward reminder due; no notification service shows it");
    return;
  }
  s.service->Notify(Reminder(), [](uint32_t id) {
    if (engine::Context::CurrentOrNull()) State().shownId = id;
  });
}

}  // namespace mavrel::services
