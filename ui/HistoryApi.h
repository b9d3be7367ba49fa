// The navigation history: forward moves remember where they came from, back moves return there.
#pragma once

#include <vector>

#include "ui/Scenes.h"

namespace mavrel::ui {

class HistoryApi {
 public:
  static void ChangeTo(SceneClass scene);
  static void RootChangeTo(SceneClass scene);
  // Back to the last remembered scene, or to `fallback` when there is none.
  static void Previous(SceneClass fallback);
  static void OverrideReturnTarget(SceneClass scene);

  template <class T>
  static void ChangeTo() { ChangeTo(SceneClassOf<T>()); }
  template <class T>
  static void RootChangeTo() { RootChangeTo(SceneClassOf<T>()); }
  template <class T>
  static void Previous() { Previous(SceneClassOf<T>()); }
  template <class T>
  static void OverrideReturnTarget() { OverrideReturnTarget(SceneClassOf<T>()); }

  static SceneClass Current() { return current_; }
  static const std::vector<SceneClass>& History() { return history_; }
  static void Reset();

 private:
  static inline SceneClass current_;
  static inline std::vector<SceneClass> history_;
  static inline SceneClass overrideReturn_;
};

}  // namespace mavrel::ui
