#include "ui/SequenceSelection.h"

#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "util/FrameRateSetter.h"

namespace mavrel::ui {

int SequenceSelection::GetUnlockSequenceNumber() {
  return unlockSequence_ ? unlockSequence_->sequenceNumber : NO_UNLOCK;
}

void SequenceSelection::UpdateCardPositions(bool forcedUpdate) {
  motion_.center = CarouselMotion::GetClosestCardPosition(motion_.currentPosition);
  const int n = motion_.center.sequenceNumber;
  const float x = motion_.center.position;
  const int numbers[3] = {n, n - 1, n + 1};
  const float xs[3] = {x, x - CarouselMotion::cardDistance, x + CarouselMotion::cardDistance};
  for (size_t i = 0; i < cardList_.size() && i < 3; ++i) {
    cardList_[i]->SetSequenceNumber(numbers[i], IsUnlockingSequence(numbers[i]), forcedUpdate);
    cardList_[i]->SetX(xs[i]);
  }
  UpdatePossibleRewardBoxes();
}

void SequenceSelection::UpdatePossibleRewardBoxes() {
  for (ISequenceCard* card : cardList_) card->UpdateRewardBoxes();
}

bool SequenceSelection::IsAnimationDone() {
  for (ISequenceCard* card : cardList_)
    if (card->IsAnimating()) return false;
  return true;
}

void SequenceSelection::SetSelectedSequence(int sequenceNumber) {
  motion_.JumpTo(sequenceNumber);
  UpdateCardPositions(false);
}

void SequenceSelection::FreeMove(float offset) {
  motion_.FreeMove(offset);
  UpdateCardPositions(false);
}

void SequenceSelection::SetToPrevious() { motion_.SetToPrevious(); }
void SequenceSelection::SetToNext() { motion_.SetToNext(model::SequenceLoader::maxSequenceNumber()); }
void SequenceSelection::SetToCurrent() { motion_.SetToCurrent(); }

void SequenceSelection::Step() {
  if (motion_.frozen) return;
  if (!motion_.freeMoving) {
    motion_.MoveTowardsTarget();
    UpdateCardPositions(false);
  }
  if (animating_ && IsAnimationDone()) {
    unlockSequence_ = nullptr;
    animating_ = false;
    UpdateCardPositions(true);
  }
  if (!motion_.targetReached && motion_.IsAtTargetPosition()) {
    motion_.targetReached = true;
    for (ISequenceCard* card : cardList_) card->UpdateRewardBoxes();
    if (unlockSequence_ && !animating_) {
      for (ISequenceCard* card : cardList_) card->OpenSequenceLock(*unlockSequence_);
      UpdatePossibleRewardBoxes();
      animating_ = true;
    }
  }
  if (!motion_.freeMoving && motion_.currentPosition == motion_.GetTargetPosition()) util::FrameRateSetter::Low();
  else util::FrameRateSetter::High();
}

void SequenceSelection::Freeze() { motion_.frozen = true; }

void SequenceSelection::Unfreeze() {
  motion_.frozen = false;
  motion_.ResetSmoothStep();
}

void SequenceSelection::Reset() {
  motion_.Reset();
  cardList_.clear();
  unlockSequence_ = nullptr;
  animating_ = false;
}

}  // namespace mavrel::ui
