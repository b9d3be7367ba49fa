#include "ui/menus/SequenceSelection.h"

#include "engine/Context.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "util/FrameRateSetter.h"

namespace mavrel::ui {

namespace {
struct SequenceCarousel {
  CarouselMotion motion;
  std::vector<ISequenceCard*> cardList;
  const model::Sequence* unlockSequence = nullptr;
  bool animating = false;
};

SequenceCarousel& S() { return engine::Context::Current().Get<SequenceCarousel>(); }
}  // namespace

CarouselMotion& SequenceSelection::Motion() { return S().motion; }
void SequenceSelection::SetCards(std::vector<ISequenceCard*> cards) { S().cardList = std::move(cards); }
const std::vector<ISequenceCard*>& SequenceSelection::Cards() { return S().cardList; }
void SequenceSelection::SetUnlockSequence(const model::Sequence* sequence) { S().unlockSequence = sequence; }
const model::Sequence* SequenceSelection::UnlockSequence() { return S().unlockSequence; }
bool SequenceSelection::Animating() { return S().animating; }

int SequenceSelection::GetUnlockSequenceNumber() {
  return S().unlockSequence ? S().unlockSequence->sequenceNumber : NO_UNLOCK;
}

void SequenceSelection::UpdateCardPositions(bool forcedUpdate) {
  S().motion.center = CarouselMotion::GetClosestCardPosition(S().motion.currentPosition);
  const int n = S().motion.center.sequenceNumber;
  const float x = S().motion.center.position;
  const int numbers[3] = {n, n - 1, n + 1};
  const float xs[3] = {x, x - CarouselMotion::cardDistance, x + CarouselMotion::cardDistance};
  for (size_t i = 0; i < S().cardList.size() && i < 3; ++i) {
    S().cardList[i]->SetSequenceNumber(numbers[i], IsUnlockingSequence(numbers[i]), forcedUpdate);
    S().cardList[i]->SetX(xs[i]);
  }
  UpdatePossibleRewardBoxes();
}

void SequenceSelection::UpdatePossibleRewardBoxes() {
  for (ISequenceCard* card : S().cardList) card->UpdateRewardBoxes();
}

bool SequenceSelection::IsAnimationDone() {
  for (ISequenceCard* card : S().cardList)
    if (card->IsAnimating()) return false;
  return true;
}

void SequenceSelection::SetSelectedSequence(int sequenceNumber) {
  S().motion.JumpTo(sequenceNumber);
  UpdateCardPositions(false);
}

void SequenceSelection::FreeMove(float offset) {
  S().motion.FreeMove(offset);
  UpdateCardPositions(false);
}

void SequenceSelection::SetToPrevious() { S().motion.SetToPrevious(); }
void SequenceSelection::SetToNext() { S().motion.SetToNext(model::SequenceLoader::maxSequenceNumber()); }
void SequenceSelection::SetToCurrent() { S().motion.SetToCurrent(); }

void SequenceSelection::Step() {
  if (S().motion.frozen) return;
  if (!S().motion.freeMoving) {
    S().motion.MoveTowardsTarget();
    UpdateCardPositions(false);
  }
  if (S().animating && IsAnimationDone()) {
    S().unlockSequence = nullptr;
    S().animating = false;
    UpdateCardPositions(true);
  }
  if (!S().motion.targetReached && S().motion.IsAtTargetPosition()) {
    S().motion.targetReached = true;
    for (ISequenceCard* card : S().cardList) card->UpdateRewardBoxes();
    if (S().unlockSequence && !S().animating) {
      for (ISequenceCard* card : S().cardList) card->OpenSequenceLock(*S().unlockSequence);
      UpdatePossibleRewardBoxes();
      S().animating = true;
    }
  }
  if (!S().motion.freeMoving && S().motion.currentPosition == S().motion.GetTargetPosition()) util::FrameRateSetter::Low();
  else util::FrameRateSetter::High();
}

void SequenceSelection::Freeze() { S().motion.frozen = true; }

void SequenceSelection::Unfreeze() {
  S().motion.frozen = false;
  S().motion.ResetSmoothStep();
}

void SequenceSelection::ShowFromTheStart() {
  S().unlockSequence = nullptr;
  S().animating = false;
  S().motion.JumpTo(1);
  UpdateCardPositions(true);
}

void SequenceSelection::Reset() {
  S().motion.Reset();
  S().cardList.clear();
  S().unlockSequence = nullptr;
  S().animating = false;
}

}  // namespace mavrel::ui
