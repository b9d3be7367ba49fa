// The sequence menu's driver: hands the three cards to the carousel, opens it on the last played
// sequence, steps it every frame, and queues the unlock animation of a newly unlocked sequence.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "core/ProgressMessages.h"
#include "core/SequenceMessages.h"

namespace mavrel::ui {

class SequenceSelectionBehaviour : public engine::Component,
                                   public game::UnlockSequenceMessage,
                                   public game::ProgressResetMessage {
 public:
  std::vector<engine::Node*> cards;  // centre, left, right

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  // The carousel waits, frozen, for the menu to show; then it glides to the next card and unlocks it.
  void OnUnlockSequenceMessage(model::Sequence& sequence) override;
  // Nothing is unlocked any more: the menu opens on the first sequence, every card locked anew.
  void OnProgressReset() override;
};

}  // namespace mavrel::ui
