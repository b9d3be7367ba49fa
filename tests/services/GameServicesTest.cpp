// The game-services facade over the local profile: the player's switch, sign-in, achievements kept
// once with their first date and announced once, and the achievements screen.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MessageBus.h"
#include "core/ServiceMessages.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "services/AchievementKeys.h"
#include "services/LocalGameServices.h"
#include "services/TorvaneSocialManager.h"

using namespace mavrel;
using services::AchievementKeys;
using services::LocalGameServices;
using services::TorvaneSocialManager;

namespace {

class Announcements : public engine::Component, public game::AchievementUnlockedMessage {
 public:
  void OnAchievementUnlocked(const std::string& name) override { heard.push_back(name); }
  std::vector<std::string> heard;
};

struct GameServices : ::testing::Test {
  engine::Prefs prefs;
  engine::Scene scene;
  Announcements* announcements = nullptr;
  int screensShown = 0;

  GameServices() {
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set({2025, 3, 4, 10, 0, 0});
    announcements = &scene.Root().AddComponent<Announcements>();
    scene.Frame(1.0 / 60);
    game::MessageBus::SetRoot(&scene.Root());
    services::AchievementsScreen::Set(&page);
  }
  ~GameServices() override {
    services::AchievementsScreen::Set(nullptr);
    game::MessageBus::ClearRoot(&scene.Root());
  }
  // The interface's achievements page, counting its showings.
  struct Page : services::AchievementsScreen {
    int* shown;
    explicit Page(int* shown) : shown(shown) {}
    void ShowAchievements() override { ++*shown; }
  } page{&screensShown};
};

TEST_F(GameServices, ThePlayersSwitchDecidesWhetherAnythingReachesTheService) {
  struct Case {
    std::optional<int> stored;  // "zirozogame.services.enabled"
    bool on;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{1, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    prefs.DeleteAll();
    LocalGameServices::LogOut();
    screensShown = 0;
    if (c.stored) prefs.SetInt("zirozogame.services.enabled", *c.stored);
    EXPECT_EQ(TorvaneSocialManager::IsEnabled(), c.on);
    TorvaneSocialManager::Init();
    TorvaneSocialManager::Signin();
    EXPECT_EQ(TorvaneSocialManager::IsLoggedIn(), c.on);
    TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_TUTORIAL);
    EXPECT_EQ(LocalGameServices::UnlockedAt("PASS_TUTORIAL").has_value(), c.on);
    TorvaneSocialManager::DisplayAchievements();
    EXPECT_EQ(screensShown, c.on ? 1 : 0);
  }
  EXPECT_EQ(announcements->heard, (std::vector<std::string>{"PASS_TUTORIAL", "PASS_TUTORIAL", "PASS_TUTORIAL"}))
      << "once per fresh store, for each of the three cases that are on";
}

TEST_F(GameServices, AnAchievementIsKeptOnceWithTheDateOfItsFirstUnlock) {
  engine::LogCapture log;
  TorvaneSocialManager::Signin();
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Authentication successfull: True"));
  TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_20_MOVES_CHALLENGE);
  engine::Clock::Advance(3 * 86400.0);
  TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_20_MOVES_CHALLENGE);
  TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_LEVEL_ON_LAST_MOVE);
  EXPECT_EQ(prefs.GetString("zirozogame.services.achievement.PASS_20_MOVES_CHALLENGE"), "2025-03-04 10:00:00");
  EXPECT_EQ(prefs.GetString("zirozogame.services.achievement.PASS_LEVEL_ON_LAST_MOVE"), "2025-03-07 10:00:00");
  EXPECT_EQ(announcements->heard, (std::vector<std::string>{"PASS_20_MOVES_CHALLENGE", "PASS_LEVEL_ON_LAST_MOVE"}));
  EXPECT_EQ(LocalGameServices::UnlockedCount(), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Achievement unlocked: PASS_20_MOVES_CHALLENGE"), 1);
}

TEST_F(GameServices, ReportsWhileSignedOutAreIgnoredAsTheServiceIgnoresThem) {
  engine::LogCapture log;
  TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_TUTORIAL);  // before the splash's sign-in
  TorvaneSocialManager::Signin();
  TorvaneSocialManager::LogOut();
  EXPECT_FALSE(TorvaneSocialManager::IsLoggedIn());
  TorvaneSocialManager::UnlockAchievement(AchievementKeys::PASS_TUTORIAL);
  EXPECT_EQ(LocalGameServices::UnlockedCount(), 0);
  EXPECT_TRUE(announcements->heard.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "PASS_TUTORIAL not reported: not signed in"), 2);
}

TEST_F(GameServices, TheKeysNameTwelveDistinctAchievements) {
  std::set<std::string_view> android, ios;
  for (const auto& named : AchievementKeys::ALL) {
    EXPECT_EQ(AchievementKeys::Find(named.name), &named.key);
    EXPECT_EQ(AchievementKeys::NameOf(named.key), named.name);
    android.insert(named.key.android);
    ios.insert(named.key.ios);
  }
  EXPECT_EQ(android.size(), 12u);
  EXPECT_EQ(ios.size(), 12u);
  EXPECT_EQ(AchievementKeys::Find("PASS_EVERYTHING"), nullptr);
}

}  // namespace
