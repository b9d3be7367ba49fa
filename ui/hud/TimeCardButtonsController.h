// The three in-game time-card buttons as one: the modes show or hide them when they start (the
// move challenges switch them off), and the tutorial finds each button here to point at it.
#pragma once

#include "core/TimeCardSize.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Node.h"
#include "ui/hud/GameTimeCardController.h"

namespace mavrel::ui {

class TimeCardButtonsController : public game::TorvaneSingletonBehaviour<TimeCardButtonsController> {
 public:
  engine::Node* timeCardButtons = nullptr;  // holds the three buttons
  GameTimeCardController* plus5 = nullptr;
  GameTimeCardController* plus10 = nullptr;
  GameTimeCardController* plus15 = nullptr;

  // Shows or hides the buttons (refreshing their state when shown).
  void Enable(bool enable);
  bool Enabled() const { return timeCardButtons && timeCardButtons->ActiveSelf(); }
  GameTimeCardController* Button(progress::TimeCardSize size) const;
};

}  // namespace mavrel::ui
