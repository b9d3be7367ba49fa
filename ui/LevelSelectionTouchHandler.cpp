#include "ui/LevelSelectionTouchHandler.h"

#include "audio/SoundManager.h"
#include "input/InputEventUtils.h"
#include "ui/SequenceSelection.h"

namespace mavrel::ui {

float SwipeOffset(const input::InputEventList& events) {
  if (events.empty() || !events.front()) return 0;
  using input::InputEventUtils;
  return InputEventUtils::GetScreenDelta(InputEventUtils::GetDeltaAfterStart(*events.front())).x;
}

LevelSelectionTouchHandler::LevelSelectionTouchHandler() {
  // The end of a swipe is reported apart from the end of a tap.
  SeparateEndAfterMove = true;
}

void LevelSelectionTouchHandler::OnStart() {
  TouchListener::OnStart();
  OnTouchMove().Add(Handler::Of<&LevelSelectionTouchHandler::MoveOngoing>(*this));
  OnTouchEndAfterMove().Add(Handler::Of<&LevelSelectionTouchHandler::MoveEnded>(*this));
  OnTouchEnd().Add(Handler::Of<&LevelSelectionTouchHandler::TouchEndedWithoutMove>(*this));
}

void LevelSelectionTouchHandler::SetButtonsTouchable(bool touchable) {
  for (engine::Button* b : levelSelectPlayButtons)
    if (b) b->interactable = touchable;
  for (engine::Button* b : levelLockClickEvents)
    if (b) b->interactable = touchable;
}

void LevelSelectionTouchHandler::MoveOngoing(const input::InputEventList& events) {
  if (!moveActivated) return;
  if (!moveStarted) {
    SetButtonsTouchable(false);
    moveStarted = true;
  }
  SequenceSelection::FreeMove(SwipeOffset(events));
}

engine::Routine LevelSelectionTouchHandler::EnableAtEndOfFrame(LevelSelectionTouchHandler* self) {
  // The release of this very press must not reach a button as a tap, whichever runs first this frame.
  co_yield engine::Wait::EndOfFrame();
  if (!self->moveStarted) self->SetButtonsTouchable(true);
}

void LevelSelectionTouchHandler::MoveEnded(const input::InputEventList& events) {
  if (!moveActivated) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  float dx = SwipeOffset(events);
  if (dx > horizontalMoveThreshold) SequenceSelection::SetToPrevious();
  else if (dx < -horizontalMoveThreshold) SequenceSelection::SetToNext();
  else SequenceSelection::SetToCurrent();
  audio::SoundManager::PlayLevelSelectWooshToPosition();
}

void LevelSelectionTouchHandler::TouchEndedWithoutMove(const input::InputEventList&) {
  if (!moveStarted) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  SequenceSelection::SetToCurrent();
}

}  // namespace mavrel::ui
