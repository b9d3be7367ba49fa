#include "ui/menus/SequenceSelectionBehaviour.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/menus/SequenceCardController.h"
#include "ui/menus/SequenceSelection.h"

namespace mavrel::ui {

void SequenceSelectionBehaviour::OnCreate() { SequenceSelection::Motion().clock = &scene().time(); }

void SequenceSelectionBehaviour::OnStart() {
  SequenceSelection::Motion().clock = &scene().time();
  std::vector<ISequenceCard*> list;
  for (engine::Node* n : cards)
    if (auto* card = n ? n->GetComponent<SequenceCardController>() : nullptr) list.push_back(card);
  SequenceSelection::SetCards(std::move(list));
  SequenceSelection::SetSelectedSequence(std::max(1, progress::PuzzlePlayerStats::lastPlayedSequence.Get()));
  SequenceSelection::UpdatePossibleRewardBoxes();
  SequenceSelection::Step();
}

void SequenceSelectionBehaviour::OnUpdate() {
  SequenceSelection::Step();
  const CarouselMotion& motion = SequenceSelection::Motion();
  // A frozen carousel waits, unmoving, for its menu to show.
  if (!motion.frozen && (!motion.targetReached || motion.freeMoving)) scene().RequestFrame();
}

void SequenceSelectionBehaviour::OnUnlockSequenceMessage(model::Sequence& sequence) {
  SequenceSelection::SetUnlockSequence(&sequence);
  SequenceSelection::Freeze();
  SequenceSelection::SetToNext();
}

void SequenceSelectionBehaviour::OnProgressReset() { SequenceSelection::ShowFromTheStart(); }

}  // namespace mavrel::ui
