// The message kinds of the platform services: an achievement unlocked for the first time, a
// sign-in finished.
#pragma once

#include <string>

#include "core/MessageTraits.h"

namespace mavrel::game {

struct AchievementUnlockedMessage {
  virtual ~AchievementUnlockedMessage() = default;
  // `name` is the AchievementKeys field ("PASS_TUTORIAL").
  virtual void OnAchievementUnlocked(const std::string& name) = 0;
};
template <>
struct MessageTraits<AchievementUnlockedMessage> {
  static constexpr const char* NAME = "OnAchievementUnlocked";
  static void Deliver(AchievementUnlockedMessage& r, const std::string& name) { r.OnAchievementUnlocked(name); }
};

struct SignInFinishedMessage {
  virtual ~SignInFinishedMessage() = default;
  virtual void OnSignInFinished(bool signedIn) = 0;
};
template <>
struct MessageTraits<SignInFinishedMessage> {
  static constexpr const char* NAME = "OnSignInFinished";
  static void Deliver(SignInFinishedMessage& r, bool signedIn) { r.OnSignInFinished(signedIn); }
};

}  // namespace mavrel::game
