// Swipes on a menu carousel: the cards follow the finger; a swipe of more than 0.22 of the screen
// width moves one card, a shorter one glides back. Each menu's touch handler is one of these,
// moving its own carousel.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Ui.h"
#include "input/TouchListener.h"

namespace mavrel::ui {

// The moves a swipe makes on a carousel.
struct CarouselMoves {
  void (*FreeMove)(float offset);
  void (*SetToPrevious)();
  void (*SetToNext)();
  void (*SetToCurrent)();
};

class CarouselSwipeHandler : public input::TouchListener {
 public:
  // The play buttons, untouchable while the cards move.
  std::vector<engine::Button*> levelSelectPlayButtons;
  bool moveStarted = false;
  float horizontalMoveThreshold = 0.22f;

  explicit CarouselSwipeHandler(CarouselMoves moves);
  void OnStart() override;

  void MoveOngoing(const input::InputEventList& events);
  void MoveEnded(const input::InputEventList& events);
  // A press that moved but ends as a plain touch (its move was cut short): the cards glide back.
  void TouchEndedWithoutMove(const input::InputEventList& events);

 protected:
  virtual void SetButtonsTouchable(bool touchable);

 private:
  static engine::Routine EnableAtEndOfFrame(CarouselSwipeHandler* self);
  CarouselMoves moves_;
};

// The horizontal movement of the gesture's first event since it began, in widths of the canvas the
// window shows (its side bars left out).
float SwipeOffset(const input::InputEventList& events);

}  // namespace mavrel::ui
