#include "ui/menus/CarouselMotion.h"

#include <cfenv>
#include <cmath>

namespace mavrel::ui {

CardPosition CarouselMotion::GetClosestCardPosition(float position) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  float k = std::nearbyint(position / cardDistance);
  return {static_cast<int>(k) + 1, k * cardDistance - position};
}

void CarouselMotion::ResetSmoothStep() {
  startTime = Now();
  startPosition = currentPosition;
  freeMoving = false;
  targetReached = false;
}

void CarouselMotion::MoveTowardsTarget() {
  float target = GetTargetPosition();
  double t = Now() - startTime;
  if (t < stepduration) {
    float u = static_cast<float>(t / stepduration);
    if (u < 0) u = 0;
    float s = 3 * u * u - 2 * u * u * u;
    currentPosition = startPosition + (target - startPosition) * s;
  } else {
    currentPosition = target;
  }
}

bool CarouselMotion::IsAtTargetPosition() const {
  float target = GetTargetPosition();
  return target - ARRIVAL_BAND < currentPosition && currentPosition < target + ARRIVAL_BAND;
}

void CarouselMotion::FreeMove(float offset) {
  freeMoving = true;
  currentPosition = GetTargetPosition() + cardDistance * offset * DRAG_FACTOR;
}

void CarouselMotion::SetToPrevious() {
  if (targetSequence != 1) --targetSequence;
  ResetSmoothStep();
}

void CarouselMotion::SetToNext(int lastCard) {
  if (targetSequence != lastCard && targetSequence < lastCard) ++targetSequence;
  ResetSmoothStep();
}

void CarouselMotion::SetToCurrent() { ResetSmoothStep(); }

void CarouselMotion::JumpTo(int n) {
  targetSequence = n;
  currentPosition = cardDistance * static_cast<float>(n - 1);
}

void CarouselMotion::Reset() {
  const engine::Time* keep = clock;
  *this = CarouselMotion{};
  clock = keep;
}

}  // namespace mavrel::ui
