#include "ui/menus/MoveChallengeSelectionBehaviour.h"

#include "engine/Scene.h"
#include "ui/menus/MoveChallengeSelection.h"

namespace mavrel::ui {

void MoveChallengeSelectionBehaviour::OnCreate() { MoveChallengeSelection::Motion().clock = &scene().time(); }

void MoveChallengeSelectionBehaviour::OnStart() {
  MoveChallengeSelection::Motion().clock = &scene().time();
  MoveChallengeSelection::SetCards(cards);
  // Placed once even while frozen, so the menu never shows its cards stacked.
  MoveChallengeSelection::UpdateCardPositions();
  MoveChallengeSelection::Step();
}

void MoveChallengeSelectionBehaviour::OnUpdate() { MoveChallengeSelection::Step(); }

}  // namespace mavrel::ui
