// A hidden scene node: what every family's scene builder starts from.
#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

// A hidden scene node of class T: canvas, opacity group and the scene component.
template <class T>
T& AddScenePanel(engine::Node& parent, const char* name) {
  engine::Node& n = kit::AddNode(parent, name);
  kit::KeepFamilies(n);
  // Hidden scenes are not drawn; the registry switches the canvas on when the scene shows.
  n.AddComponent<engine::Canvas>().SetEnabled(false);
  auto& group = n.AddComponent<engine::OpacityGroup>();
  group.alpha = 0;
  auto& scene = n.AddComponent<T>();
  scene.canvasGroup = &group;
  return scene;
}

}  // namespace mavrel::ui
