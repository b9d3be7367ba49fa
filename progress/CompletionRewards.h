// Crediting what a finished game earned: the boxes go to the player's stock and the sequence's
// reward cooldown starts when it was over. The game modes call it the moment the result is decided
// (the move that solved a sequence's last picture, the clock running out on a survival run), so the
// result scenes only show what is credited already.
#pragma once

#include <vector>

#include "core/GameModeType.h"
#include "core/LootBoxType.h"
#include "engine/Clock.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::progress {

class CompletionRewards {
 public:
  struct Result {
    // Whether the reward was there (always in the modes without cool-downs); false while the
    // sequence's reward was cooling down.
    bool hasCooldownEnded = true;
    // The cooldown end read before crediting (for the time-left text while it runs).
    engine::DateTime coolDownEnd;
  };

  // In this order: reads the cooldown end of the sequence's variant; credits `boxes`
  // (PuzzlePlayerStats::GiveLootBoxes); when the cooldown was over at `now` and `mode` plays the
  // numbered sequences, starts a new 6-hour cooldown for this sequence and variant. The boxes and
  // the cooldown reach the store in one transaction (inside the caller's, when it has one).
  static Result Credit(const model::Sequence* sequence, const std::vector<LootBoxType>& boxes, game::GameModeType mode,
                       const engine::DateTime& now = engine::Clock::Now());
};

}  // namespace mavrel::progress
