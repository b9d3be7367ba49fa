#include "game/PlatformHooks.h"

#include <string>

#include "engine/Log.h"

namespace mavrel::game {

namespace {
PlatformHooks* registered = nullptr;
}

void PlatformHooks::UnlockAchievement(std::string_view name) {
  engine::Log::Debug("No game services: achievement " + std::string(name));
}

void PlatformHooks::Vibrate() { engine::Log::Debug("No vibration service: vibrate"); }

PlatformHooks& PlatformHooks::Current() {
  static PlatformHooks fallback;
  return registered != nullptr ? *registered : fallback;
}

void PlatformHooks::Set(PlatformHooks* hooks) { registered = hooks; }

}  // namespace mavrel::game
