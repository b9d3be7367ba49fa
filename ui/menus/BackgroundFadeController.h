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
  // Whether the gradients go on blending (the menus show them bare). Held, the picture stays as it
  // is and nothing wakes the frame loop; let go, a blend goes on where it stood and a rest starts
  // afresh, with the same next gradient.
  void SetBlending(bool blending);
  bool Blending() const { return blending_; }

 private:
  static engine::Routine Fade(BackgroundFadeController* self);
  void Run();

  bool blending_ = true;
  bool started_ = false;
  bool picked_ = false;  // the pair to blend is chosen
  float alpha_ = -1;     // the blend reached; below 0 while the pair rests
  engine::RoutineHandle fade_;
};

}  // namespace mavrel::ui
