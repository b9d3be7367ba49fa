#include "ui/menus/MoveChallengeSelection.h"

#include "engine/Context.h"
#include "engine/Node.h"
#include "ui/menus/CardRowCarousel.h"
#include "ui/menus/MoveChallengeCardController.h"

namespace mavrel::ui {

namespace {
struct MoveChallengeCarousel : CardRowCarousel {};

MoveChallengeCarousel& S() { return engine::Context::Current().Get<MoveChallengeCarousel>(); }
}  // namespace

CarouselMotion& MoveChallengeSelection::Motion() { return S().motion; }
void MoveChallengeSelection::SetCards(std::vector<engine::Node*> cards) { S().cards = std::move(cards); }
const std::vector<engine::Node*>& MoveChallengeSelection::Cards() { return S().cards; }

void MoveChallengeSelection::UpdateCardPositions() { S().UpdateCardPositions(); }
void MoveChallengeSelection::SetSelectedSequence(int cardNumber) { S().JumpTo(cardNumber); }

void MoveChallengeSelection::FreeMove(float offset) {
  S().FreeMove(offset);
  ResetCards();
}

void MoveChallengeSelection::ResetCards() {
  for (engine::Node* card : S().cards)
    if (card)
      if (auto* controller = card->GetComponent<MoveChallengeCardController>()) controller->ResetCard();
}

void MoveChallengeSelection::SetToPrevious() { S().motion.SetToPrevious(); }
void MoveChallengeSelection::SetToNext() { S().SetToNext(); }
void MoveChallengeSelection::SetToCurrent() { S().motion.SetToCurrent(); }
void MoveChallengeSelection::Step() { S().Step(); }

}  // namespace mavrel::ui
