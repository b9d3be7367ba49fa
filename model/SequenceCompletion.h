// A finished sequence together with the loot boxes awarded for it; carried by the completion message.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "model/Sequence.h"
#include "core/LootBoxType.h"

namespace mavrel::model {

class SequenceCompletion {
 public:
  SequenceCompletion(std::shared_ptr<Sequence> sequence, std::vector<progress::LootBoxType> lootBoxesGiven)
      : sequence_(std::move(sequence)), lootBoxesGiven_(std::move(lootBoxesGiven)) {}

  const std::shared_ptr<Sequence>& sequence() const { return sequence_; }
  const std::vector<progress::LootBoxType>& lootBoxesGiven() const { return lootBoxesGiven_; }
  // When the sequence's reward was cooling down at the completion, the end of that cool-down (the
  // completion then earned no box); nothing when the reward was there.
  const std::optional<engine::DateTime>& rewardCoolingDownUntil() const { return coolingDownUntil_; }
  void SetRewardCoolingDownUntil(std::optional<engine::DateTime> end) { coolingDownUntil_ = end; }

 private:
  std::shared_ptr<Sequence> sequence_;
  std::vector<progress::LootBoxType> lootBoxesGiven_;
  std::optional<engine::DateTime> coolingDownUntil_;
};

}  // namespace mavrel::model
