// The registry of scenes: shows one scene class and hides (or makes untouchable) all the others.
// The registry belongs to the running game's context.
#pragma once

#include <vector>

#include "ui/kit/SceneListener.h"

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
  static SceneClass LastShownScene();
  static const std::vector<SceneListener*>& All();
  // Forgets every scene (a game scene built again registers its scenes afresh).
  static void Reset();
};

}  // namespace mavrel::ui
