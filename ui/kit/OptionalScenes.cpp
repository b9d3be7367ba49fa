#include "ui/kit/OptionalScenes.h"

#include "ui/kit/Scenes.h"

namespace mavrel::ui {

SceneListener* FindRegisteredScene(std::string_view name) {
  for (SceneListener* s : Scenes::All())
    if (s->SceneName() == name) return s;
  return nullptr;
}

}  // namespace mavrel::ui
