// The sequence carousel: three cards re-labelled as the scroll passes from sequence to sequence,
// the glide to the chosen one, and the pending unlock animation of a newly opened sequence. Its state
// belongs to the running game's context.
#pragma once

#include <vector>

#include "ui/menus/CarouselMotion.h"
#include "ui/menus/ISequenceCard.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::ui {

class SequenceSelection {
 public:
  static constexpr int NO_UNLOCK = -1000;

  // The glide state (currentPosition, targetSequence, freeMoving, frozen, ...).
  static CarouselMotion& Motion();
  // The cards in the order centre, left, right.
  static void SetCards(std::vector<ISequenceCard*> cards);
  static const std::vector<ISequenceCard*>& Cards();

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
  static void SetUnlockSequence(const model::Sequence* sequence);
  static const model::Sequence* UnlockSequence();
  static bool IsUnlockingSequence(int sequenceNumber) { return GetUnlockSequenceNumber() == sequenceNumber; }
  static int GetUnlockSequenceNumber();
  static bool Animating();

  static void UpdateCardPositions(bool forcedUpdate);
  // After the progress was reset: no unlock pending, the first sequence selected and every card
  // showing the store as it is now.
  static void ShowFromTheStart();
  // Start-up state again; the cards are forgotten (tests, a rebuilt scene).
  static void Reset();
};

}  // namespace mavrel::ui
