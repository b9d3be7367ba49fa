// The slowly changing gradient behind the menus: every few seconds it blends into another one.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/ui/UiBlendImage.h"

namespace mavrel::ui {

class BackgroundFadeController : public engine::Component {
 public:
  float timeBetweenFades = 8;  // seconds a gradient rests before the next blend
  float fadeStep = 0.01f;      // blend added per step
  float fadeDelay = 0.5f;      // seconds between steps
  engine::UiBlendImage* background = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> allGradients;
  int currentBackground = 0;
  int targetBackground = 0;

  void OnStart() override;

 private:
  static engine::Routine Fade(BackgroundFadeController* self);
};

}  // namespace mavrel::ui
