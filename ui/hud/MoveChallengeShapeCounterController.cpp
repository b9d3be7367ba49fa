#include "ui/hud/MoveChallengeShapeCounterController.h"

#include <string>

#include "engine/Node.h"

namespace mavrel::ui {

void MoveChallengeShapeCounterController::SetText(int totalCount, int currentCount) {
  if (text) text->text = std::to_string(currentCount) + "/" + std::to_string(totalCount);
}

void MoveChallengeShapeCounterController::Activate(bool activate) {
  if (textContainer) textContainer->SetActive(activate);
}

}  // namespace mavrel::ui
