// Persisted ints kept per sequence (under the key followed by the sequence number), and the kind that only rises.
#pragma once

#include <string>

#include "progress/IntStat.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::progress {

// One int per sequence, stored under `key` + the sequence number in decimal.
class SequenceStat : public IntStat {
 public:
  using IntStat::IntStat;
  using IntStat::Get;
  using IntStat::Set;

  // The store key of sequence `sequenceNumber`.
  std::string KeyFor(int sequenceNumber) const { return key + std::to_string(sequenceNumber); }

  virtual int Set(const model::Sequence& sequence, int value);
  int Get(const model::Sequence& sequence) const;
  int Increase(const model::Sequence& sequence);
  void Activate(const model::Sequence& sequence) { Set(sequence, 1); }
  bool IsActivated(const model::Sequence& sequence) const { return Get(sequence) == 1; }

  // The same by number, for callers that hold only the number.
  int Get(int sequenceNumber) const { return IntStat::Get(KeyFor(sequenceNumber)); }
  bool IsActivated(int sequenceNumber) const { return Get(sequenceNumber) == 1; }
};

// A per-sequence value that only ever rises.
class BestSequenceStat : public SequenceStat {
 public:
  using SequenceStat::SequenceStat;
  using SequenceStat::Set;
  // Stores `value` and returns it when the stored value is lower; otherwise stores nothing, returns -1.
  int Set(const model::Sequence& sequence, int value) override;
};

}  // namespace mavrel::progress
