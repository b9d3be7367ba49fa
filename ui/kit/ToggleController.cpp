#include "ui/kit/ToggleController.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

void ToggleController::Toggle(bool state) {
  if (state) ToggleOn();
  else ToggleOff();
}

void ToggleController::ToggleOn() { Animate(true); }
void ToggleController::ToggleOff() { Animate(false); }

void ToggleController::StopAnimation() {
  if (animationRoutine && animationRoutine->State() != util::RunState::STOPPED) animationRoutine->Stop();
  animationRoutine.reset();
}

engine::Vec3 ToggleController::BallTarget(bool on) const {
  const float width = self ? self->size.x : 0;
  const float ball = toggleBallContainer ? toggleBallContainer->size.x : 0;
  const float leftEdge = on ? 0.5f * width - ball : -0.5f * width;
  const float y = toggleBallContainer ? toggleBallContainer->node().transform().localPosition.y : 0;
  return {leftEdge + ball / 2, y, 0};
}

void ToggleController::Animate(bool on) {
  StopAnimation();
  auto group = std::make_shared<util::ParallelQueue>();
  if (toggleBallContainer) group->Add(MoveBall(BallTarget(on)));
  if (onTextImage) group->Add(FadeLabel(onTextImage, on ? WHITE_VISIBLE : WHITE_INVISIBLE));
  if (offTextImage) group->Add(FadeLabel(offTextImage, on ? WHITE_INVISIBLE : WHITE_VISIBLE));
  animationRoutine = group;
  group->Start(*this);
}

engine::Routine ToggleController::MoveBall(engine::Vec3 target) {
  engine::Transform& ball = toggleBallContainer->node().transform();
  auto distance = [&] {
    const engine::Vec3 p = ball.localPosition;
    return std::hypot(p.x - target.x, p.y - target.y);
  };
  while (distance() > 0.1f) {
    ball.localPosition = engine::Lerp(ball.localPosition, target, std::min(1.0f, time().deltaTime * speed));
    co_yield engine::Wait::EndOfFrame();
  }
  ball.localPosition = target;
}

engine::Routine ToggleController::FadeLabel(engine::UiText* label, engine::Color target) {
  const engine::Color goal = label->color.WithAlpha(target.a);
  while (std::fabs(label->color.a - goal.a) > 0.1f) {
    label->color = engine::Lerp(label->color, goal, std::min(1.0f, time().deltaTime * speed));
    co_yield engine::Wait::EndOfFrame();
  }
  label->color = goal;
}

}  // namespace mavrel::ui
