// The persisted end of each sequence's loot-box cooldown, one record for normal and one for hard play.
#pragma once

#include <string>

#include "engine/Clock.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::progress {

// For sequence N the end is stored as date-time text under `key` + N.
class SequenceRewardCoolDown {
 public:
  explicit SequenceRewardCoolDown(std::string key) : key(std::move(key)) {}

  // The stored end; when nothing (or an empty or unreadable text) is stored, now, so the cooldown is
  // over. An end further ahead than a cooldown lasts (the clock was set back) also reads as now,
  // with one warning naming the key.
  engine::DateTime GetCoolDownEnd(const model::Sequence& sequence) const;
  engine::DateTime GetCoolDownEnd(int sequenceNumber) const;
  // Stores now + 6 hours for the sequence and saves the store.
  void ActivateCoolDown(const model::Sequence& sequence);

  std::string KeyFor(int sequenceNumber) const { return key + std::to_string(sequenceNumber); }

  std::string key;
};

}  // namespace mavrel::progress
