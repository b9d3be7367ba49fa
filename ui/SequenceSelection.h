// The sequence carousel: three cards re-labelled as the scroll passes from sequence to sequence,
// the glide to the chosen one, and the pending unlock animation of a newly opened sequence.
#pragma once

#include <vector>

#include "ui/CarouselMotion.h"
#include "ui/ISequenceCard.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::ui {

class SequenceSelection {
 public:
  static constexpr int NO_UNLOCK = -1000;

  // The glide state (currentPosition, targetSequence, freeMoving, frozen, ...).
  static CarouselMotion& Motion() { return motion_; }
  // The cards in the order centre, left, right.
  static void SetCards(std::vector<ISequenceCard*> cards) { cardList_ = std::move(cards); }
  static const std::vector<ISequenceCard*>& Cards() { return cardList_; }

  static void SetSelectedSequence(int sequenceNumber);
  static void FreeMove(float offset);
  static void SetToPrevious();
  static void SetToNext();
  static void SetToCurrent();
  // The per-frame step (called by the menu every frame).
  static void Step();
  static void Freeze();
  static void Unfreeze();
  static void UpdatePossibleRewardBoxes();
  static bool IsAnimationDone();

  // The sequence whose unlock animation is pending or playing; none is NO_UNLOCK.
  static void SetUnlockSequence(const model::Sequence* sequence) { unlockSequence_ = sequence; }
  static const model::Sequence* UnlockSequence() { return unlockSequence_; }
  static bool IsUnlockingSequence(int sequenceNumber) { return GetUnlockSequenceNumber() == sequenceNumber; }
  static int GetUnlockSequenceNumber();
  static bool Animating() { return animating_; }

  static void UpdateCardPositions(bool forcedUpdate);
  // Start-up state again; the cards are forgotten (tests, a rebuilt scene).
  static void Reset();

 private:
  static inline CarouselMotion motion_;
  static inline std::vector<ISequenceCard*> cardList_;
  static inline const model::Sequence* unlockSequence_ = nullptr;
  static inline bool animating_ = false;
};

}  // namespace mavrel::ui
