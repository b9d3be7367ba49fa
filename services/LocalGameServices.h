// The desktop game service: a local profile that signs in at once, keeps each unlocked
// achievement with its date in the preference store, and shows the game's own achievements page.
//
// An unlock is kept once: its first date stays and a repeat changes nothing. A first unlock is
// announced on the bus (AchievementUnlockedMessage, for the toast). Reports while signed out are
// ignored, as a game service ignores them. The sign-in state lives in the game's context only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"
#include "services/AchievementKeys.h"

namespace mavrel::services {

// A hook of the game service into the screens above it: the game's own achievements page, which
// registers itself when it is made (ui::AchievementsScene).
class AchievementsScreen {
 public:
  virtual ~AchievementsScreen() = default;
  virtual void ShowAchievements() = 0;

  // The registered page, or none.
  static AchievementsScreen* Current();
  // Registers `screen` (not owned); nullptr unregisters.
  static void Set(AchievementsScreen* screen);
  // Unregisters `screen` when it is the registered one (also with no game running).
  static void Forget(const AchievementsScreen* screen);
};

class LocalGameServices {
 public:
  // Prefix of the stored unlocks: + the AchievementKeys field name, holding the date-time text.
  static constexpr std::string_view UNLOCKED_PREFIX = "zirozogame.services.achievement.";

  static void Init();
  // Signs the local player in; the bus hears the result (SignInFinishedMessage, always true here)
  // and the log says "Authentication successfull: True".
  static void Signin();
  static void LogOut();
  static bool IsLoggedIn();
  // Keeps the achievement with today's date unless it is kept already; ignored while signed out.
  static void UnlockAchievement(const AchievementKey& achievement);
  // Shows the achievements page (the AchievementsScreen registered), or logs that there is none.
  static void DisplayAchievements();

  // When the achievement of that AchievementKeys field was first unlocked; nothing while locked.
  static std::optional<engine::DateTime> UnlockedAt(std::string_view name);
  static int UnlockedCount();
};

}  // namespace mavrel::services
