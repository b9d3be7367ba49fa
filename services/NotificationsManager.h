// Local notifications: the daily-reward reminder and the player's notifications switch.
//
// A scheduled reminder is kept as its due time in the preference store (so a restart keeps it).
// Where a scheduler outside the game is there (the user's session manager, ReminderScheduler), the
// reminder is put to it as well, and it shows the reminder at its time whether the game runs or
// not; the store then marks it as the session's, and the game shows nothing itself. Otherwise, when
// the time comes while the game runs, the game shows it through the desktop's notification service;
// one that fell due while the game was closed is dropped (the player is back). A reminder the game
// kept is put to a scheduler found at a later start. At most one reminder is scheduled at a time:
// cancelling takes it away in both places, and the notifications switch governs both. Without a
// notification service the game shows nothing (the service said so once).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Clock.h"
#include "engine/ContextValue.h"
#include "services/NotificationService.h"
#include "services/ReminderScheduler.h"

namespace mavrel::services {

class NotificationsManager : public game::TorvaneSingletonBehaviour<NotificationsManager> {
 public:
  static constexpr const char* NOTIFICATIONS_PREF_NAME = "notifications.toggled.on";
  // When the scheduled reminder is due, as date-time text; absent while none is scheduled.
  static constexpr const char* REMINDER_DUE_PREF_NAME = "zirozoplayer.daily.reward.notification.due";
  // "ON" while the session manager holds the scheduled reminder; absent while the game shows it.
  static constexpr const char* REMINDER_SESSION_PREF_NAME = "zirozoplayer.daily.reward.notification.session";
  static constexpr const char* DAILY_REWARD_TITLE = "Mavrel Daily Reward";
  static constexpr const char* DAILY_REWARD_TEXT = "Free Daily Reward Available, Come and Play!";

  // Whether notifications are on, as read before the first frame (true until then).
  static inline engine::ContextValue<struct NotificationsOnSlot, bool, true> notificationsOn;

  // Reads the switch and the scheduled reminder.
  void OnStart() override;
  // Shows the reminder once it is due, and lets the service handle its answers.
  void OnUpdate() override;

  // True unless "notifications.toggled.on" is exactly "OFF".
  static bool GetNotificationsEnabled();
  // Stores "ON" or "OFF" and saves at once; turning them off cancels the reminder.
  static void SetNotificationsEnabled(bool isOn);
  // Cancels the scheduled reminder and takes a shown one off the screen.
  static void CancelAll();
  // With notifications on, schedules the reminder to show `seconds` from now (replacing any other).
  static void SetDailyRewardNotification(double seconds);
  // When the scheduled reminder is due; nothing while none is scheduled.
  static std::optional<engine::DateTime> ScheduledReminder();

  // Whether the session manager holds the scheduled reminder (and the game shows nothing itself).
  static bool ReminderWithSession();

  // The notification service that shows them (not set: none, nothing is shown).
  static void SetService(std::shared_ptr<NotificationService> service);
  // The scheduler outside the game that reminders are put to (not set: none, the game shows them).
  static void SetScheduler(std::shared_ptr<ReminderScheduler> scheduler);
  // The reminder's icon: a file:// address (the game's logo), set by the program.
  static void SetIcon(std::string icon);
};

}  // namespace mavrel::services
