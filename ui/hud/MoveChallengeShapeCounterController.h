// The game screen's count of shapes solved in a move challenge ("2/5"); hidden in the other modes.
#pragma once

#include "core/TorvaneSingletonBehaviour.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class MoveChallengeShapeCounterController : public game::TorvaneSingletonBehaviour<MoveChallengeShapeCounterController> {
 public:
  engine::UiText* text = nullptr;
  // The node holding the counter (and what belongs with it), shown and hidden as a whole; the
  // scene builds it hidden.
  engine::Node* textContainer = nullptr;

  // "currentCount/totalCount".
  void SetText(int totalCount, int currentCount);
  void Activate(bool activate);
};

}  // namespace mavrel::ui
