// The daily-reward reminder: scheduled a second after a reward is claimed, for the moment the next
// one can be claimed; shown then through the notification service; cancelled when notifications
// are turned off; kept across a restart; nothing without a service. With a session manager (a
// double of it), the reminder is put to it, cancelled and replaced there, and not shown twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "progress/DailyReward.h"
#include "progress/DailyRewardBehaviour.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/NotificationsManager.h"
#include "services/ReminderScheduler.h"

using namespace mavrel;
using services::NotificationsManager;

namespace {

// Stands in for the desktop's notification service: shows by recording.
class FakeNotifications : public services::NotificationService {
 public:
  void Notify(const services::DesktopNotification& n, std::function<void(uint32_t)> shown) override {
    shownNow.push_back(n);
    shown(static_cast<uint32_t>(shownNow.size()));
  }
  void Close(uint32_t id) override { closed.push_back(id); }
  std::vector<services::DesktopNotification> shownNow;
  std::vector<uint32_t> closed;
};

// Stands in for the user's session manager: records what it is asked, and takes a reminder or not.
class FakeSessionManager : public services::ReminderScheduler {
 public:
  struct Asked {
    double seconds;
    services::DesktopNotification notification;
  };
  void Schedule(double seconds, const services::DesktopNotification& n, std::function<void(bool)> scheduled) override {
    asked.push_back({seconds, n});
    if (answersAtOnce) scheduled(takes);
    else pending.push_back(std::move(scheduled));
  }
  void Cancel() override { ++cancels; }
  void Pump() override {
    for (auto& answer : pending) answer(takes);
    pending.clear();
  }
  bool takes = true;
  bool answersAtOnce = false;  // the real one answers from a later Pump
  std::vector<Asked> asked;
  std::vector<std::function<void(bool)>> pending;
  int cancels = 0;
};

const engine::DateTime MORNING{2025, 4, 10, 8, 0, 0};

struct Reminder : ::testing::Test {
  engine::Prefs prefs;
  std::shared_ptr<FakeNotifications> service = std::make_shared<FakeNotifications>();
  std::shared_ptr<FakeSessionManager> session;  // none: a desktop without a session manager
  std::unique_ptr<engine::Scene> scene;

  Reminder() {
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set(MORNING);
    NotificationsManager::SetIcon("file:///games/mavrel/logo.svg");
    Start();
  }
  // The game starting (again): the manager and the daily reward on a fresh scene.
  void Start() {
    scene.reset();
    NotificationsManager::SetService(service);
    NotificationsManager::SetScheduler(session);
    scene = std::make_unique<engine::Scene>();
    engine::Node& root = scene->Root().AddChild("GameController");
    root.AddComponent<progress::PuzzlePlayerStats>();
    root.AddComponent<NotificationsManager>();
    daily = &root.AddComponent<progress::DailyRewardBehaviour>();
    Frames(1);
  }
  progress::DailyRewardBehaviour* daily = nullptr;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Frame(1.0 / 60.0);
  }
  // The player takes the day's reward.
  void GiveReward() { ASSERT_TRUE(daily->TryToGiveDailyReward(false)); }
  std::string Scheduled() const {
    auto due = NotificationsManager::ScheduledReminder();
    return due ? due->ToString() : "none";
  }
};

TEST_F(Reminder, ARewardSchedulesTheReminderForTheNextClaimAndItShowsThen) {
  GiveReward();
  Frames(30);
  EXPECT_EQ(Scheduled(), "none") << "scheduled only after a second";
  Frames(40);
  EXPECT_EQ(Scheduled(), "2025-04-11 08:05:01");
  engine::Clock::Advance(24 * 3600 + 4 * 60);
  Frames(2);
  EXPECT_TRUE(service->shownNow.empty());
  engine::Clock::Advance(70);
  Frames(2);
  ASSERT_EQ(service->shownNow.size(), 1u);
  EXPECT_EQ(service->shownNow[0].title, "Mavrel Daily Reward");
  EXPECT_EQ(service->shownNow[0].body, "Free Daily Reward Available, Come and Play!");
  EXPECT_EQ(service->shownNow[0].icon, "file:///games/mavrel/logo.svg");
  EXPECT_EQ(Scheduled(), "none");
  Frames(60);
  EXPECT_EQ(service->shownNow.size(), 1u) << "shown once";

  // The next reward (claimed later that day, moving the stored date on by a day) takes the shown
  // one off first.
  engine::Clock::Advance(3 * 3600);
  GiveReward();
  Frames(70);
  EXPECT_EQ(service->closed, (std::vector<uint32_t>{1}));
  EXPECT_EQ(Scheduled(), "2025-04-12 08:05:01") << "a day after the moved date, whatever time it is claimed";
}

TEST_F(Reminder, WithNotificationsOffARewardCancelsTheOldReminderAndSchedulesNone) {
  GiveReward();
  Frames(70);
  ASSERT_NE(Scheduled(), "none");
  NotificationsManager::SetNotificationsEnabled(false);
  EXPECT_EQ(prefs.GetString("notifications.toggled.on"), "OFF");
  EXPECT_EQ(Scheduled(), "none") << "turning them off cancels it";
  engine::Clock::Advance(2 * 86400);
  GiveReward();
  Frames(70);
  EXPECT_EQ(Scheduled(), "none");
  NotificationsManager::SetNotificationsEnabled(true);
  EXPECT_EQ(prefs.GetString("notifications.toggled.on"), "ON");
  Frames(70);
  EXPECT_EQ(Scheduled(), "none") << "turning them on again schedules nothing until the next reward";
  engine::Clock::Advance(2 * 86400);
  Frames(2);
  EXPECT_TRUE(service->shownNow.empty());
}

TEST_F(Reminder, AScheduledReminderOutlivesARestartButOneThatFellDueWhileClosedIsDropped) {
  GiveReward();
  Frames(70);
  Start();  // the game closed and opened again an instant later
  EXPECT_EQ(Scheduled(), "2025-04-11 08:05:01");
  Frames(70);
  EXPECT_EQ(Scheduled(), "2025-04-11 08:05:01") << "a restart is no reward";

  engine::Clock::Advance(3 * 86400);  // closed for three days
  engine::LogCapture log;
  Start();
  EXPECT_EQ(Scheduled(), "none");
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "fell due while the game was closed"));
  Frames(5);
  EXPECT_TRUE(service->shownNow.empty());
}

TEST_F(Reminder, WithoutANotificationServiceADueReminderShowsNothing) {
  service.reset();
  Start();
  GiveReward();
  Frames(70);
  engine::Clock::Advance(2 * 86400);
  Frames(3);
  EXPECT_EQ(Scheduled(), "none");
}

TEST(ReminderTime, IsADayAndFiveMinutesAfterTheLastReward) {
  const engine::DateTime last{2025, 1, 1, 12, 0, 0};
  EXPECT_EQ(progress::DailyReward::TimeTillNextReward(last, last), 86700);
  EXPECT_EQ(progress::DailyReward::TimeTillNextReward(last, last.AddSeconds(30 * 3600)), 86700 - 108000);
}

}  // namespace

namespace {

struct SessionReminder : Reminder {
  SessionReminder() {
    session = std::make_shared<FakeSessionManager>();
    Start();
  }
};

}  // namespace

// With a session manager the reminder is put to it, with the game's own title, text and icon, for
// the moment the next reward can be claimed; it shows it, so the game, running then, does not.
TEST_F(SessionReminder, TheSessionManagerKeepsTheReminderAndTheGameDoesNotShowItTwice) {
  GiveReward();
  Frames(70);
  ASSERT_EQ(session->asked.size(), 1u);
  EXPECT_NEAR(session->asked[0].seconds, 24 * 3600 + 5 * 60, 1);
  EXPECT_EQ(session->asked[0].notification.title, "Mavrel Daily Reward");
  EXPECT_EQ(session->asked[0].notification.body, "Free Daily Reward Available, Come and Play!");
  EXPECT_EQ(session->asked[0].notification.icon, "file:///games/mavrel/logo.svg");
  EXPECT_EQ(Scheduled(), "2025-04-11 08:05:01");
  EXPECT_TRUE(NotificationsManager::ReminderWithSession()) << "the session manager took it";
  engine::Clock::Advance(24 * 3600 + 6 * 60);
  Frames(2);
  EXPECT_TRUE(service->shownNow.empty()) << "the session manager shows it, not the game";
  EXPECT_EQ(Scheduled(), "none");
  EXPECT_FALSE(NotificationsManager::ReminderWithSession());
}

// Cancelled and replaced as the game's own is: each reward cancels the one before, in both places;
// notifications off cancels it and puts nothing to the session manager until the next reward after
// they are on again.
TEST_F(SessionReminder, ItIsCancelledAndReplacedAndTheSwitchGovernsIt) {
  GiveReward();
  Frames(70);
  EXPECT_EQ(session->cancels, 1) << "the reward cancelled what was there first";
  engine::Clock::Advance(26 * 3600);
  GiveReward();
  Frames(70);
  EXPECT_EQ(session->cancels, 2);
  ASSERT_EQ(session->asked.size(), 2u);
  NotificationsManager::SetNotificationsEnabled(false);
  EXPECT_EQ(session->cancels, 3);
  EXPECT_EQ(Scheduled(), "none");
  EXPECT_FALSE(NotificationsManager::ReminderWithSession());
  engine::Clock::Advance(26 * 3600);
  GiveReward();
  Frames(70);
  EXPECT_EQ(session->asked.size(), 2u) << "nothing asked while notifications are off";
  NotificationsManager::SetNotificationsEnabled(true);
  Frames(70);
  EXPECT_EQ(session->asked.size(), 2u) << "nor when they are turned on again";
}

// What the session manager cannot take the game shows itself while it runs, as without one; what
// the game kept before a session manager was there is put to it at the next start.
TEST_F(SessionReminder, WhatTheSessionManagerDoesNotTakeTheGameShows) {
  session->takes = false;
  GiveReward();
  Frames(70);
  ASSERT_EQ(session->asked.size(), 1u);
  EXPECT_FALSE(NotificationsManager::ReminderWithSession());
  engine::Clock::Advance(24 * 3600 + 6 * 60);
  Frames(2);
  EXPECT_EQ(service->shownNow.size(), 1u) << "the game showed it";

  // Kept by a game without a session manager, then started again with one.
  auto later = session;
  session.reset();
  Start();
  engine::Clock::Advance(3600);
  GiveReward();
  Frames(70);
  ASSERT_NE(Scheduled(), "none");
  later->takes = true;
  later->asked.clear();
  session = later;
  engine::Clock::Advance(3600);
  Start();
  Frames(2);
  ASSERT_EQ(session->asked.size(), 1u) << "handed over at the start";
  const double left = static_cast<double>(NotificationsManager::ScheduledReminder()->ToSeconds() - engine::Clock::Now().ToSeconds());
  EXPECT_NEAR(session->asked[0].seconds, left, 1) << "for the time it had left";
  EXPECT_TRUE(NotificationsManager::ReminderWithSession());

  // Closed past its time: the session manager showed it; the game says nothing of a dropped one.
  engine::Clock::Advance(2 * 86400);
  engine::LogCapture log;
  Start();
  EXPECT_EQ(Scheduled(), "none");
  EXPECT_FALSE(log.Has(engine::LogLevel::Info, "fell due while the game was closed"));
}
