#include "services/TorvaneSocialManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/LocalGameServices.h"

namespace mavrel::services {

bool TorvaneSocialManager::IsEnabled() { return engine::Prefs::Current().GetInt(GAME_SERVICES_ENABLED_KEY, 0) >= 0; }

void TorvaneSocialManager::Init() { LocalGameServices::Init(); }

void TorvaneSocialManager::Signin() {
  if (IsEnabled()) LocalGameServices::Signin();
}

void TorvaneSocialManager::UnlockAchievement(const AchievementKey& achievement) {
  if (IsEnabled()) LocalGameServices::UnlockAchievement(achievement);
}

void TorvaneSocialManager::UnlockAchievement(std::string_view name) {
  if (const AchievementKey* key = AchievementKeys::Find(name)) UnlockAchievement(*key);
  else engine::Log::Warning("No achievement is named " + std::string(name));
}

void TorvaneSocialManager::DisplayAchievements() {
  if (IsEnabled()) LocalGameServices::DisplayAchievements();
}

bool TorvaneSocialManager::IsLoggedIn() { return LocalGameServices::IsLoggedIn(); }

void TorvaneSocialManager::LogOut() { LocalGameServices::LogOut(); }

}  // namespace mavrel::services
