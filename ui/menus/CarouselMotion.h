// The movement the three menu carousels share: cards 925 apart, a 0.11 s smooth-step glide to the
// chosen card, drags that move 1.2 cards per width of the shown canvas, and the nearest-card rule.
#pragma once

#include "engine/Time.h"

namespace mavrel::ui {

// The card nearest to a scroll position: its number (from 1) and the local x it stands at.
struct CardPosition {
  int sequenceNumber = 1;
  float position = 0;
  bool operator==(const CardPosition&) const = default;
};

class CarouselMotion {
 public:
  static constexpr float cardDistance = 925;
  static constexpr float stepduration = 0.11f;
  static constexpr float DRAG_FACTOR = -1.2f;     // cards per canvas width of drag (right shows lower numbers)
  static constexpr float ARRIVAL_BAND = 0.1f;     // |position - target| below this has arrived
  static constexpr double INITIAL_START_TIME = -0.22;

  float currentPosition = 0;
  int targetSequence = 1;
  bool freeMoving = false;
  bool frozen = true;
  double startTime = INITIAL_START_TIME;
  float startPosition = 0;
  bool targetReached = true;
  CardPosition center{};
  // Game time comes from here (the menu's scene); 0 while unset.
  const engine::Time* clock = nullptr;

  // k = position / 925 rounded to the nearest integer, halves to the even one: card k + 1 at k * 925 - position.
  static CardPosition GetClosestCardPosition(float position);

  double Now() const { return clock ? clock->time : 0.0; }
  float GetTargetPosition() const { return cardDistance * static_cast<float>(targetSequence - 1); }
  // Starts a glide from where the carousel is now.
  void ResetSmoothStep();
  // One step of the glide (3u^2 - 2u^3 over 0.11 s of game time), landing on the target after it.
  void MoveTowardsTarget();
  bool IsAtTargetPosition() const;
  // A drag of `offset` canvas widths from the chosen card.
  void FreeMove(float offset);
  void SetToPrevious();
  // One card on, but not past card `lastCard`.
  void SetToNext(int lastCard);
  void SetToCurrent();
  // Jumps to card n at once.
  void JumpTo(int n);
  // Everything back to the start-up values (tests, and a new game scene).
  void Reset();
};

}  // namespace mavrel::ui
