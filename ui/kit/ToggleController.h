// The animated capsule of a settings switch: its ball slides to one side while the on label and
// the off label fade in or out. Flipping again stops the running animation and reverses from
// wherever it had brought the ball.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "util/RoutineScheduler.h"

namespace mavrel::engine {
class UiImage;
class UiText;
}  // namespace mavrel::engine

namespace mavrel::ui {

class ToggleController : public engine::Component {
 public:
  // The capsule's own image: its width sets the ball's travel.
  engine::UiImage* self = nullptr;
  // The ball. Its left edge goes to 0.5 x width of `self` - its width when on (flush with the
  // capsule's right end) and to -0.5 x width of `self` when off, relative to the capsule's centre.
  engine::UiImage* toggleBallContainer = nullptr;
  // The on and the off label: text labels, so that they speak the player's language.
  engine::UiText* onTextImage = nullptr;
  engine::UiText* offTextImage = nullptr;
  // The running animation, if any.
  std::shared_ptr<util::AbstractRoutine> animationRoutine;
  float speed = 20;
  static constexpr engine::Color WHITE_VISIBLE{1, 1, 1, 1};
  static constexpr engine::Color WHITE_INVISIBLE{1, 1, 1, 0};

  void Toggle(bool state);
  void ToggleOn();
  void ToggleOff();
  void StopAnimation();

  // The ball's local position for each side.
  engine::Vec3 BallTarget(bool on) const;

 private:
  void Animate(bool on);
  engine::Routine MoveBall(engine::Vec3 target);
  // Fades a label's alpha (its own colour kept) towards the alpha of `target`.
  engine::Routine FadeLabel(engine::UiText* label, engine::Color target);
};

}  // namespace mavrel::ui
