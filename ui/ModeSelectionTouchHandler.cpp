#include "ui/ModeSelectionTouchHandler.h"

#include "audio/SoundManager.h"
#include "ui/LevelSelectionTouchHandler.h"
#include "ui/ModeSelection.h"

namespace mavrel::ui {

ModeSelectionTouchHandler::ModeSelectionTouchHandler() { SeparateEndAfterMove = true; }

void ModeSelectionTouchHandler::OnStart() {
  TouchListener::OnStart();
  OnTouchMove().Add(Handler::Of<&ModeSelectionTouchHandler::MoveOngoing>(*this));
  OnTouchEndAfterMove().Add(Handler::Of<&ModeSelectionTouchHandler::MoveEnded>(*this));
  OnTouchEnd().Add(Handler::Of<&ModeSelectionTouchHandler::TouchEndedWithoutMove>(*this));
}

void ModeSelectionTouchHandler::SetButtonsTouchable(bool touchable) {
  for (engine::Button* b : levelSelectPlayButtons)
    if (b) b->interactable = touchable;
}

void ModeSelectionTouchHandler::MoveOngoing(const input::InputEventList& events) {
  if (!moveActivated) return;
  if (!moveStarted) {
    SetButtonsTouchable(false);
    moveStarted = true;
  }
  ModeSelection::FreeMove(SwipeOffset(events));
}

engine::Routine ModeSelectionTouchHandler::EnableAtEndOfFrame(ModeSelectionTouchHandler* self) {
  co_yield engine::Wait::EndOfFrame();
  if (!self->moveStarted) self->SetButtonsTouchable(true);
}

void ModeSelectionTouchHandler::MoveEnded(const input::InputEventList& events) {
  if (!moveActivated) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  float dx = SwipeOffset(events);
  if (dx > horizontalMoveThreshold) ModeSelection::SetToPrevious();
  else if (dx < -horizontalMoveThreshold) ModeSelection::SetToNext();
  else ModeSelection::SetToCurrent();
  audio::SoundManager::PlayLevelSelectWooshToPosition();
}

void ModeSelectionTouchHandler::TouchEndedWithoutMove(const input::InputEventList&) {
  if (!moveStarted) return;
  moveStarted = false;
  StartRoutine(EnableAtEndOfFrame(this));
  ModeSelection::SetToCurrent();
}

}  // namespace mavrel::ui
