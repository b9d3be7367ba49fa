// The registry of scenes: shows one scene class and hides (or makes untouchable) all the others.
#pragma once

#include <vector>

#include "ui/SceneListener.h"

namespace mavrel::ui {

class Scenes {
 public:
  // Appends the scene and calls its Init.
  static void AddSceneListener(SceneListener& listener);
  // Reports the change, then shows every scene of that class and hides the rest.
  static void Display(SceneClass scene);
  template <class T>
  static void Display() {
    Display(SceneClassOf<T>());
  }
  static SceneClass LastShownScene() { return lastShownScene_; }
  static const std::vector<SceneListener*>& All() { return scenes_; }
  // Forgets every scene (each test builds its scene afresh).
  static void Reset();

 private:
  static inline std::vector<SceneListener*> scenes_;
  static inline SceneClass lastShownScene_;
};

}  // namespace mavrel::ui
