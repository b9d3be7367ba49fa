// Navigation to scenes that a build of the game may not contain yet, found by their class name.
#pragma once

#include <string_view>

#include "ui/kit/HistoryApi.h"
#include "ui/kit/SceneListener.h"

namespace mavrel::ui {

inline constexpr std::string_view LOOT_BOX_OPEN_SCENE_2 = "LootBoxOpenScene2";

// The registered scene of that class name, or none.
SceneListener* FindRegisteredScene(std::string_view name);
inline bool IsSceneRegistered(std::string_view name) { return FindRegisteredScene(name) != nullptr; }

// The scene class of the registered scene named NAME (its name object is the class's own); none
// when the game has no such scene.
template <const std::string_view& NAME>
SceneClass RegisteredSceneClass() {
  SceneListener* s = FindRegisteredScene(NAME);
  if (!s) return {};
  return {&s->SceneName(), [](const SceneListener* l) { return l->SceneName() == NAME; }};
}

// HistoryApi::ChangeTo / RootChangeTo of the scene named NAME; false, and nothing shown, when the
// game has no such scene.
template <const std::string_view& NAME>
bool ChangeToRegistered() {
  SceneClass c = RegisteredSceneClass<NAME>();
  if (c) HistoryApi::ChangeTo(c);
  return static_cast<bool>(c);
}
template <const std::string_view& NAME>
bool RootChangeToRegistered() {
  SceneClass c = RegisteredSceneClass<NAME>();
  if (c) HistoryApi::RootChangeTo(c);
  return static_cast<bool>(c);
}

}  // namespace mavrel::ui
