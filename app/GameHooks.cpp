#include "app/GameHooks.h"

#include <string>

#include "board/GridControllerBehaviour.h"
#include "engine/Log.h"
#include "ui/kit/HistoryApi.h"
#include "ui/hud/MoveChallengeShapeCounterController.h"
#include "ui/menus/SequenceSelection.h"
#include "ui/hud/TimeCardButtonsController.h"

namespace mavrel::app {
void GameSceneHooks::RootChangeTo(game::SceneId scene) { ui::HistoryApi::RootChangeTo(scene); }
void GameSceneHooks::ChangeTo(game::SceneId scene) { ui::HistoryApi::ChangeTo(scene); }
void GameSceneHooks::Previous(game::SceneId fallback) { ui::HistoryApi::Previous(fallback); }
void GameSceneHooks::OverrideReturnTarget(game::SceneId scene) { ui::HistoryApi::OverrideReturnTarget(scene); }
void GameSceneHooks::SetSelectedSequence(int sequenceNumber) { ui::SequenceSelection::SetSelectedSequence(sequenceNumber); }

void GameSceneHooks::EnableTimeCardButtons(bool enable) {
  if (ui::TimeCardButtonsController::IsInstantiated()) ui::TimeCardButtonsController::Instance().Enable(enable);
}

void GameSceneHooks::ActivateShapeCounter(bool activate) {
  if (ui::MoveChallengeShapeCounterController::IsInstantiated())
    ui::MoveChallengeShapeCounterController::Instance().Activate(activate);
}

void GameSceneHooks::SetShapeCounterText(int totalCount, int currentCount) {
  if (ui::MoveChallengeShapeCounterController::IsInstantiated())
    ui::MoveChallengeShapeCounterController::Instance().SetText(totalCount, currentCount);
}

void GameSceneHooks::OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled) {
  if (board::GridControllerBehaviour::IsInstantiated())
    board::GridControllerBehaviour::Instance().OverwriteShuffled(std::move(shuffled));
}

}  // namespace mavrel::app
