#include "ui/menus/CardRowCarousel.h"

#include "engine/Node.h"

namespace mavrel::ui {

void CardRowCarousel::SetX(engine::Node& node, float x) { node.transform().localPosition.x = x; }

void CardRowCarousel::UpdateCardPositions() {
  motion.center = CarouselMotion::GetClosestCardPosition(motion.currentPosition);
  for (size_t i = 0; i < cards.size(); ++i) {
    const float offset = static_cast<float>(static_cast<int>(i) + 1 - motion.center.sequenceNumber);
    if (cards[i]) SetX(*cards[i], motion.center.position + CarouselMotion::cardDistance * offset);
  }
}

void CardRowCarousel::Step() {
  if (motion.frozen || motion.freeMoving) return;
  motion.MoveTowardsTarget();
  UpdateCardPositions();
}

void CardRowCarousel::JumpTo(int cardNumber) {
  motion.JumpTo(cardNumber);
  UpdateCardPositions();
}

void CardRowCarousel::FreeMove(float offset) {
  motion.FreeMove(offset);
  UpdateCardPositions();
}

}  // namespace mavrel::ui
