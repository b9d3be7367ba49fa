#include "progress/SequenceRewardCoolDown.h"

#include "model/Sequence.h"
#include "progress/CoolDown.h"
#include "progress/StoredDateTime.h"

namespace mavrel::progress {

engine::DateTime SequenceRewardCoolDown::GetCoolDownEnd(const model::Sequence& sequence) const {
  return GetCoolDownEnd(sequence.sequenceNumber);
}

engine::DateTime SequenceRewardCoolDown::GetCoolDownEnd(int sequenceNumber) const {
  return ReadStoredDateTime(KeyFor(sequenceNumber)).value_or(engine::Clock::Now());
}

void SequenceRewardCoolDown::ActivateCoolDown(const model::Sequence& sequence) {
  WriteStoredDateTime(KeyFor(sequence.sequenceNumber), CoolDown::AssignCoolDown(engine::Clock::Now()));
}

}  // namespace mavrel::progress
