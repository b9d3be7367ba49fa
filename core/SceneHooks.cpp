#include "core/SceneHooks.h"

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"

namespace mavrel::game {

namespace {
// The registered implementation of the running game, and the default that only logs.
struct RegisteredSceneHooks {
  SceneHooks* hooks = nullptr;
  SceneHooks fallback;
};

RegisteredSceneHooks& State() { return engine::Context::Current().Get<RegisteredSceneHooks>(); }
}  // namespace

void SceneHooks::RootChangeTo(SceneId scene) {
  engine::Log::Debug("No scenes: root change to " + std::string(SceneIdName(scene)));
}
void SceneHooks::ChangeTo(SceneId scene) {
  engine::Log::Debug("No scenes: change to " + std::string(SceneIdName(scene)));
}
void SceneHooks::Previous(SceneId fallback) {
  engine::Log::Debug("No scenes: back, falling back to " + std::string(SceneIdName(fallback)));
}
void SceneHooks::OverrideReturnTarget(SceneId scene) {
  engine::Log::Debug("No scenes: return to " + std::string(SceneIdName(scene)) + " next");
}
void SceneHooks::SetSelectedSequence(int sequenceNumber) {
  engine::Log::Debug("No scenes: select sequence " + std::to_string(sequenceNumber));
}
void SceneHooks::EnableTimeCardButtons(bool enable) {
  engine::Log::Debug(std::string("No scenes: time-card buttons ") + (enable ? "on" : "off"));
}
void SceneHooks::ActivateShapeCounter(bool activate) {
  engine::Log::Debug(std::string("No scenes: shape counter ") + (activate ? "on" : "off"));
}

void SceneHooks::SetShapeCounterText(int totalCount, int currentCount) {
  engine::Log::Debug("No scenes: shape counter " + std::to_string(currentCount) + "/" + std::to_string(totalCount));
}

void SceneHooks::OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition>) {
  engine::Log::Debug("No scenes: the board is put back");
}

SceneHooks& SceneHooks::Current() {
  RegisteredSceneHooks& s = State();
  return s.hooks != nullptr ? *s.hooks : s.fallback;
}

void SceneHooks::Set(SceneHooks* hooks) { State().hooks = hooks; }

}  // namespace mavrel::game
