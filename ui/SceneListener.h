// What every scene of the game offers the registry, and how a scene class is named and matched.
#pragma once

#include <string>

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

  bool operator==(const SceneClass& o) const { return name == o.name; }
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

}  // namespace mavrel::ui
