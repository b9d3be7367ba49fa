// What every scene of the game offers the registry, and how a scene class is named and matched.
#pragma once

#include <string>

#include "core/SceneId.h"
#include "util/TypeName.h"

namespace mavrel::ui {

class SceneListener {
 public:
  virtual ~SceneListener() = default;
  virtual void Init() = 0;
  virtual void DisplayScene() = 0;
  virtual void HideScene() = 0;
  virtual void DisableTouch(bool disable) = 0;
  virtual bool IsDefaultScene() const = 0;
  virtual bool IsVisible() const = 0;
  virtual void EnableDisplayCanvas(bool enable) = 0;
  // The scene's class name, used in logs and analytics.
  virtual const std::string& SceneName() const = 0;
};

// A scene class: its name, and a test whether a scene is of that class (or a subclass of it).
struct SceneClass {
  const std::string* name = nullptr;
  bool (*matches)(const SceneListener*) = nullptr;

  // Classes are equal by name, so that a class named by its id equals the class itself.
  bool operator==(const SceneClass& o) const { return Name() == o.Name(); }
  explicit operator bool() const { return name != nullptr; }
  const std::string& Name() const {
    static const std::string none = "none";
    return name ? *name : none;
  }
};

template <class T>
const std::string& SceneNameOf() {
  static const std::string name = util::SimpleTypeName<T>();
  return name;
}

template <class T>
SceneClass SceneClassOf() {
  return {&SceneNameOf<T>(), [](const SceneListener* l) { return dynamic_cast<const T*>(l) != nullptr; }};
}

// The scene class `id` names, matched by its name, for a family that shows another family's scene
// without knowing its class. The loot-box scene, which a build may not contain yet, is found among
// the registered scenes: none when it is not there.
SceneClass SceneClassOf(game::SceneId id);

}  // namespace mavrel::ui
