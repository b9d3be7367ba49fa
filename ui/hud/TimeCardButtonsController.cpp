#include "ui/hud/TimeCardButtonsController.h"

namespace mavrel::ui {

void TimeCardButtonsController::Enable(bool enable) {
  if (!timeCardButtons) return;
  timeCardButtons->SetActive(enable);
  if (enable)
    for (GameTimeCardController* b : {plus5, plus10, plus15})
      if (b && b->Created()) b->UpdateCard();
}

GameTimeCardController* TimeCardButtonsController::Button(progress::TimeCardSize size) const {
  switch (size) {
    case progress::TimeCardSize::MEDIUM: return plus10;
    case progress::TimeCardSize::LARGE: return plus15;
    default: return plus5;
  }
}

}  // namespace mavrel::ui
