// The game's one way to the game service: sign-in, achievements and the achievements screen, each
// honouring the player's game-services switch (the store's "zirozogame.services.enabled": -1 is
// off, anything else on). On the desktop the service is the local profile (LocalGameServices).
#pragma once

#include "services/AchievementKeys.h"

namespace mavrel::services {

class TorvaneSocialManager {
 public:
  // The switch's preference key (the statistic gameServicesEnabled).
  static constexpr const char* GAME_SERVICES_ENABLED_KEY = "zirozogame.services.enabled";

  // Readies the service; called with Signin on the player's first touch of the splash.
  static void Init();
  // Signs in when game services are on; otherwise nothing.
  static void Signin();
  // Reports the achievement when game services are on; otherwise nothing.
  static void UnlockAchievement(const AchievementKey& achievement);
  // The same for the AchievementKeys field of that name ("PASS_TUTORIAL"); a name that is none of
  // them is said in the log.
  static void UnlockAchievement(std::string_view name);
  // Shows the achievements screen when game services are on; otherwise nothing.
  static void DisplayAchievements();
  static bool IsLoggedIn();
  static void LogOut();
  // Whether the player's switch leaves game services on.
  static bool IsEnabled();
};

}  // namespace mavrel::services
