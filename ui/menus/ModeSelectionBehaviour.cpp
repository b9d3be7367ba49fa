#include "ui/menus/ModeSelectionBehaviour.h"

#include "engine/Scene.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/LevelSelectScene.h"

namespace mavrel::ui {

void ModeSelectionBehaviour::OnCreate() { ModeSelection::Motion().clock = &scene().time(); }

void ModeSelectionBehaviour::OnStart() {
  ModeSelection::Motion().clock = &scene().time();
  ModeSelection::SetCards(cards);
  // Placed once even while frozen, so the menu never shows its cards stacked.
  ModeSelection::UpdateCardPositions();
  ModeSelection::Step();
}

void ModeSelectionBehaviour::OnUpdate() {
  ModeSelection::Step();
  const CarouselMotion& motion = ModeSelection::Motion();
  // A frozen carousel waits, unmoving, for its menu to show.
  if (!motion.frozen && (!motion.targetReached || motion.freeMoving)) scene().RequestFrame();
}

void ModeSelectionBehaviour::UI_MoveToLevelSelect() { HistoryApi::ChangeTo<LevelSelectScene>(); }

}  // namespace mavrel::ui
