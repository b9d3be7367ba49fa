// What the sequence carousel asks of each of its three re-labelled cards.
#pragma once

namespace mavrel::model {
class Sequence;
}

namespace mavrel::ui {

class ISequenceCard {
 public:
  virtual ~ISequenceCard() = default;
  virtual void SetSequenceNumber(int number, bool waitingUnlock, bool forcedUpdate) = 0;
  virtual void SetX(float x) = 0;
  virtual void OpenSequenceLock(const model::Sequence& sequence) = 0;
  virtual bool IsAnimating() const = 0;
  virtual void UpdateRewardBoxes() = 0;
};

}  // namespace mavrel::ui
