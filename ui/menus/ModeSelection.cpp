#include "ui/menus/ModeSelection.h"

#include "engine/Context.h"
#include "ui/menus/CardRowCarousel.h"

namespace mavrel::ui {

namespace {
struct ModeCarousel : CardRowCarousel {};

ModeCarousel& S() { return engine::Context::Current().Get<ModeCarousel>(); }
}  // namespace

CarouselMotion& ModeSelection::Motion() { return S().motion; }
void ModeSelection::SetCards(std::vector<engine::Node*> cards) { S().cards = std::move(cards); }
const std::vector<engine::Node*>& ModeSelection::Cards() { return S().cards; }

void ModeSelection::SetX(engine::Node& node, float x) { CardRowCarousel::SetX(node, x); }
void ModeSelection::UpdateCardPositions() { S().UpdateCardPositions(); }
void ModeSelection::SetSelectedSequence(int cardNumber) { S().JumpTo(cardNumber); }
void ModeSelection::FreeMove(float offset) { S().FreeMove(offset); }
void ModeSelection::SetToPrevious() { S().motion.SetToPrevious(); }
void ModeSelection::SetToNext() { S().SetToNext(); }
void ModeSelection::SetToCurrent() { S().motion.SetToCurrent(); }
void ModeSelection::Step() { S().Step(); }

void ModeSelection::Reset() {
  S().motion.Reset();
  S().cards.clear();
}

}  // namespace mavrel::ui
