#include "app/GameHooks.h"

#include <string>

#include "audio/VibrationManager.h"
#include "board/GridControllerBehaviour.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/TutorialAnimationController.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "ui/GameRootScene.h"
#include "ui/HistoryApi.h"
#include "ui/LevelCompletedScene.h"
#include "ui/LevelFailedScene.h"
#include "ui/LevelSelectScene.h"
#include "ui/ModeSelectScene.h"
#include "ui/MoveChallengeSelectScene.h"
#include "ui/MoveChallengeShapeCounterController.h"
#include "ui/OptionalScenes.h"
#include "ui/PauseScene.h"
#include "ui/SequenceSelection.h"
#include "ui/StartSplashScene.h"
#include "ui/TimeCardButtonsController.h"

namespace mavrel::app {
namespace {

using game::SceneId;

// The scene class for an id; none for a scene this build does not have registered.
ui::SceneClass ClassOf(SceneId id) {
  switch (id) {
    case SceneId::StartSplashScene: return ui::SceneClassOf<ui::StartSplashScene>();
    case SceneId::ModeSelectScene: return ui::SceneClassOf<ui::ModeSelectScene>();
    case SceneId::LevelSelectScene: return ui::SceneClassOf<ui::LevelSelectScene>();
    case SceneId::GameRootScene: return ui::SceneClassOf<ui::GameRootScene>();
    case SceneId::PauseScene: return ui::SceneClassOf<ui::PauseScene>();
    case SceneId::LevelCompletedScene: return ui::SceneClassOf<ui::LevelCompletedScene>();
    case SceneId::LevelFailedScene: return ui::SceneClassOf<ui::LevelFailedScene>();
    case SceneId::MoveChallengeSelectScene: return ui::SceneClassOf<ui::MoveChallengeSelectScene>();
    case SceneId::LootBoxOpenScene2: return ui::RegisteredSceneClass<ui::LOOT_BOX_OPEN_SCENE_2>();
  }
  return {};
}

// A scene this build lacks would leave the player on a blank screen: the sequence menu stands in.
ui::SceneClass Resolve(SceneId id) {
  ui::SceneClass c = ClassOf(id);
  if (c) return c;
  engine::Log::Warning(std::string("Scene ") + std::string(game::SceneIdName(id)) +
                       " is not in this build; showing the sequence menu instead");
  return ui::SceneClassOf<ui::LevelSelectScene>();
}

}  // namespace

void GameSceneHooks::RootChangeTo(SceneId scene) { ui::HistoryApi::RootChangeTo(Resolve(scene)); }
void GameSceneHooks::ChangeTo(SceneId scene) { ui::HistoryApi::ChangeTo(Resolve(scene)); }
void GameSceneHooks::Previous(SceneId fallback) { ui::HistoryApi::Previous(Resolve(fallback)); }
void GameSceneHooks::OverrideReturnTarget(SceneId scene) { ui::HistoryApi::OverrideReturnTarget(Resolve(scene)); }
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

void GameSceneHooks::HideTutorialTouchBlocker() {
  if (!game::TutorialAnimationController::IsInstantiated()) return;
  if (engine::Node* layer = game::TutorialAnimationController::Instance().touchDetectorFiller) layer->SetActive(false);
}

void GameSceneHooks::OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled) {
  if (!board::GridControllerBehaviour::IsInstantiated()) return;
  if (board::GridController* grid = board::GridControllerBehaviour::Instance().gridController())
    grid->OverwriteShuffled(std::move(shuffled));
}

void DesktopPlatformHooks::UnlockAchievement(std::string_view name) {
  if (const services::AchievementKey* key = services::AchievementKeys::Find(name))
    services::TorvaneSocialManager::UnlockAchievement(*key);
  else engine::Log::Warning("No achievement is named " + std::string(name));
}

void DesktopPlatformHooks::Vibrate() {
  if (audio::VibrationManager::IsInstantiated()) audio::VibrationManager::Instance().Vibrate();
}

}  // namespace mavrel::app
