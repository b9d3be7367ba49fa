#include "ui/menus/CarouselSwipeHandler.h"

#include "audio/SoundManager.h"
#include "input/InputEventUtils.h"

namespace mavrel::ui {

float SwipeOffset(const input::InputEventList& events) {
  if (events.empty() || !events.front()) return 0;
  using input::InputEventUtils;
  return InputEventUtils::GetCanvasDelta(InputEventUtils::GetDeltaAfterStart(*events.front())).x;
}

CarouselSwipeHandler::CarouselSwipeHandler(CarouselMoves moves) : moves_(moves) {
  // The end of a swipe is reported apart from the end of a tap.
  SeparateEndAfterMove = true;
}

void CarouselSwipeHandler::OnStart() {
  TouchListener::OnStart();
  OnTouchMove().Add(Handler::Of<&CarouselSwipeHandler::MoveOngoing>(*this));
  OnTouchEndAfterMove().Add(Handler::Of<&CarouselSwipeHandler::MoveEnded>(*this));
  OnTouchEnd().Add(Handler::Of<&CarouselSwipeHandler::TouchEndedWithoutMove>(*this));
}

void CarouselSwipeHandler::SetButtonsTouchable(bool touchable) {
  for (engine::Button* b : levelSelectPlayButtons)
    if (b) b->interactable = touchable;
}

void CarouselSwipeHandler::MoveOngoing(const input::InputEventList& events) {
  if (!moveActivated) return;
  if (!moveStarted) {
    SetButtonsTouchable(false);
    moveStarted = true;
  }
  moves_.FreeMove(SwipeOffset(events));
}

engine::Routine CarouselSwipeHandler::EnableAtEndOfFrame(CarouselSwipeHandler* self) {
  // The release of this very press must not reach a button as a tap, whichever runs first this frame.
  co_yield engine::Wait::EndOfFrame();
  if (!self->moveStarted) self->SetButtonsTouchable(true);
}

void CarouselSwipeHandler::MoveEnded(const input::InputEventList& events) {
  if (!moveActivated) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  float dx = SwipeOffset(events);
  if (dx > horizontalMoveThreshold) moves_.SetToPrevious();
  else if (dx < -horizontalMoveThreshold) moves_.SetToNext();
  else moves_.SetToCurrent();
  audio::SoundManager::PlayLevelSelectWooshToPosition();
}

void CarouselSwipeHandler::TouchEndedWithoutMove(const input::InputEventList&) {
  if (!moveStarted) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  moves_.SetToCurrent();
}

}  // namespace mavrel::ui
