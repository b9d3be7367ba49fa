#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "services/Analytics.h"
#include "services/CrashReporter.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/OptionalScenes.h"
#include "ui/kit/Scenes.h"

namespace mavrel::ui {

namespace {
struct NavigationState {
  std::vector<SceneListener*> scenes;
  SceneClass lastShownScene;
  SceneClass current;
  std::vector<SceneClass> history;
  SceneClass overrideReturn;
  bool returnToOpener = false;
};

NavigationState& S() { return engine::Context::Current().Get<NavigationState>(); }

// A class named by an id matches the scenes of that name.
template <game::SceneId ID>
SceneClass NamedClass() {
  static const std::string name(game::SceneIdName(ID));
  return {&name, [](const SceneListener* l) { return l->SceneName() == name; }};
}

SceneClass Resolve(game::SceneId id) {
  SceneClass c = SceneClassOf(id);
  if (c) return c;
  engine::Log::Warning(std::string("Scene ") + std::string(game::SceneIdName(id)) +
                       " is not in this build; showing the sequence menu instead");
  return SceneClassOf(game::SceneId::LevelSelectScene);
}
}  // namespace

SceneClass SceneClassOf(game::SceneId id) {
  using game::SceneId;
  switch (id) {
    case SceneId::StartSplashScene: return NamedClass<SceneId::StartSplashScene>();
    case SceneId::ModeSelectScene: return NamedClass<SceneId::ModeSelectScene>();
    case SceneId::LevelSelectScene: return NamedClass<SceneId::LevelSelectScene>();
    case SceneId::MoveChallengeSelectScene: return NamedClass<SceneId::MoveChallengeSelectScene>();
    case SceneId::GameRootScene: return NamedClass<SceneId::GameRootScene>();
    case SceneId::PauseScene: return NamedClass<SceneId::PauseScene>();
    case SceneId::LevelCompletedScene: return NamedClass<SceneId::LevelCompletedScene>();
    case SceneId::LevelFailedScene: return NamedClass<SceneId::LevelFailedScene>();
    case SceneId::BestSolutionScene: return NamedClass<SceneId::BestSolutionScene>();
    case SceneId::DailyRewardScene: return NamedClass<SceneId::DailyRewardScene>();
    case SceneId::DailyResultScene: return NamedClass<SceneId::DailyResultScene>();
    case SceneId::StatisticsScene: return NamedClass<SceneId::StatisticsScene>();
    case SceneId::LootBoxOpenScene2: return RegisteredSceneClass<LOOT_BOX_OPEN_SCENE_2>();
  }
  return {};
}

SceneClass Scenes::LastShownScene() { return S().lastShownScene; }
const std::vector<SceneListener*>& Scenes::All() { return S().scenes; }
SceneClass HistoryApi::Current() { return S().current; }
const std::vector<SceneClass>& HistoryApi::History() { return S().history; }

void Scenes::AddSceneListener(SceneListener& listener) {
  S().scenes.push_back(&listener);
  listener.Init();
}

void Scenes::Display(SceneClass scene) {
  const std::string& name = scene.Name();
  services::Analytics::CustomEvent("scene.show", {{"name", name}});
  services::CrashReporter::Breadcrumb("Scene " + name);
  engine::Log::Info("Changing to scene " + name);
  S().lastShownScene = scene;
  // A scene shown by this call may register new scenes; those only get their own Init.
  size_t count = S().scenes.size();
  for (size_t i = 0; i < count; ++i) {
    SceneListener* s = S().scenes[i];
    if (scene.matches && scene.matches(s)) s->DisplayScene();
    else if (s->IsVisible()) s->HideScene();
    else s->DisableTouch(true);
  }
}

void Scenes::Reset() {
  S().scenes.clear();
  S().lastShownScene = {};
}

void HistoryApi::ChangeTo(SceneClass scene) {
  if (S().overrideReturn) {
    S().history.push_back(S().overrideReturn);
    S().overrideReturn = {};
  } else if (S().current) {
    S().history.push_back(S().current);
  }
  S().current = scene;
  Scenes::Display(scene);
}

void HistoryApi::RootChangeTo(SceneClass scene) {
  S().history.clear();
  S().current = scene;
  Scenes::Display(scene);
}

void HistoryApi::Previous(SceneClass fallback) {
  if (!S().history.empty()) {
    S().current = S().history.back();
    S().history.pop_back();
    Scenes::Display(S().current);
  } else {
    Scenes::Display(fallback);
  }
}

void HistoryApi::OverrideReturnTarget(SceneClass scene) { S().overrideReturn = scene; }

void HistoryApi::ChangeTo(game::SceneId scene) { ChangeTo(Resolve(scene)); }
void HistoryApi::RootChangeTo(game::SceneId scene) { RootChangeTo(Resolve(scene)); }
void HistoryApi::Previous(game::SceneId fallback) { Previous(Resolve(fallback)); }
void HistoryApi::OverrideReturnTarget(game::SceneId scene) { OverrideReturnTarget(Resolve(scene)); }

void HistoryApi::ChangeToReturning(game::SceneId scene) {
  S().returnToOpener = true;
  ChangeTo(scene);
}

bool HistoryApi::TakeReturnToOpener() { return std::exchange(S().returnToOpener, false); }

void HistoryApi::Reset() {
  S().current = {};
  S().history.clear();
  S().overrideReturn = {};
  S().returnToOpener = false;
}

}  // namespace mavrel::ui
