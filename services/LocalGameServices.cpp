#include "services/LocalGameServices.h"

#include "core/MessageBus.h"
#include "core/ServiceMessages.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace mavrel::services {

namespace {
struct LocalProfile {
  bool initialised = false;
  bool signedIn = false;
  AchievementsScreen* achievementsScreen = nullptr;
};

LocalProfile& Profile() { return engine::Context::Current().Get<LocalProfile>(); }

std::string UnlockedKey(std::string_view name) { return std::string(LocalGameServices::UNLOCKED_PREFIX) + std::string(name); }
}  // namespace

void LocalGameServices::Init() { Profile().initialised = true; }

void LocalGameServices::Signin() {
  LocalProfile& p = Profile();
  p.signedIn = true;
  engine::Log::Info("Authentication successfull: True");
  game::MessageBus::Broadcast<game::SignInFinishedMessage>(true);
}

void LocalGameServices::LogOut() { Profile().signedIn = false; }

bool LocalGameServices::IsLoggedIn() { return Profile().signedIn; }

void LocalGameServices::UnlockAchievement(const AchievementKey& achievement) {
  const std::string_view name = AchievementKeys::NameOf(achievement);
  if (name.empty()) {
    engine::Log::Warning("Achievement " + std::string(achievement.android) + " is not one of the game's; not kept");
    return;
  }
  if (!Profile().signedIn) {
    engine::Log::Info("Achievement " + std::string(name) + " not reported: not signed in to game services");
    return;
  }
  if (UnlockedAt(name)) return;  // kept already, with its first date
  engine::Prefs::Current().SetString(UnlockedKey(name), engine::Clock::Now().ToString());
  engine::Log::Info("Achievement unlocked: " + std::string(name));
  game::MessageBus::Broadcast<game::AchievementUnlockedMessage>(std::string(name));
}

void LocalGameServices::DisplayAchievements() {
  if (AchievementsScreen* screen = AchievementsScreen::Current()) screen->ShowAchievements();
  else engine::Log::Warning("No achievements page in this game");
}

std::optional<engine::DateTime> LocalGameServices::UnlockedAt(std::string_view name) {
  const std::string text = engine::Prefs::Current().GetString(UnlockedKey(name));
  if (text.empty()) return std::nullopt;
  if (auto at = engine::DateTime::Parse(text)) return at;
  // A damaged date still means unlocked: the page shows it without a date.
  return engine::DateTime{1, 1, 1, 0, 0, 0};
}

int LocalGameServices::UnlockedCount() {
  int n = 0;
  for (const auto& named : AchievementKeys::ALL) n += UnlockedAt(named.name).has_value();
  return n;
}

AchievementsScreen* AchievementsScreen::Current() { return Profile().achievementsScreen; }
void AchievementsScreen::Set(AchievementsScreen* screen) { Profile().achievementsScreen = screen; }
void AchievementsScreen::Forget(const AchievementsScreen* screen) {
  engine::Context* context = engine::Context::CurrentOrNull();
  LocalProfile* profile = context ? context->Find<LocalProfile>() : nullptr;
  if (profile && profile->achievementsScreen == screen) profile->achievementsScreen = nullptr;
}

}  // namespace mavrel::services
