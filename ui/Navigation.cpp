#include "engine/Log.h"
#include "services/Analytics.h"
#include "ui/HistoryApi.h"
#include "ui/Scenes.h"

namespace mavrel::ui {

void Scenes::AddSceneListener(SceneListener& listener) {
  scenes_.push_back(&listener);
  listener.Init();
}

void Scenes::Display(SceneClass scene) {
  const std::string& name = scene.Name();
  services::Analytics::CustomEvent("scene.show", {{"name", name}});
  services::CrashReporter::Breadcrumb("Scene " + name);
  engine::Log::Info("Changing to scene " + name);
  lastShownScene_ = scene;
  // A scene shown by this call may register new scenes; those only get their own Init.
  size_t count = scenes_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneListener* s = scenes_[i];
    if (scene.matches && scene.matches(s)) s->DisplayScene();
    else if (s->IsVisible()) s->HideScene();
    else s->DisableTouch(true);
  }
}

void Scenes::Reset() {
  scenes_.clear();
  lastShownScene_ = {};
}

void HistoryApi::ChangeTo(SceneClass scene) {
  if (overrideReturn_) {
    history_.push_back(overrideReturn_);
    overrideReturn_ = {};
  } else if (current_) {
    history_.push_back(current_);
  }
  current_ = scene;
  Scenes::Display(scene);
}

void HistoryApi::RootChangeTo(SceneClass scene) {
  history_.clear();
  current_ = scene;
  Scenes::Display(scene);
}

void HistoryApi::Previous(SceneClass fallback) {
  if (!history_.empty()) {
    current_ = history_.back();
    history_.pop_back();
    Scenes::Display(current_);
  } else {
    Scenes::Display(fallback);
  }
}

void HistoryApi::OverrideReturnTarget(SceneClass scene) { overrideReturn_ = scene; }

void HistoryApi::Reset() {
  current_ = {};
  history_.clear();
  overrideReturn_ = {};
}

}  // namespace mavrel::ui
