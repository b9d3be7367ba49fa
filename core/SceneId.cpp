#include "core/SceneId.h"

namespace mavrel::game {

std::string_view SceneIdName(SceneId scene) {
  switch (scene) {
    case SceneId::StartSplashScene: return "StartSplashScene";
    case SceneId::ModeSelectScene: return "ModeSelectScene";
    case SceneId::LevelSelectScene: return "LevelSelectScene";
    case SceneId::MoveChallengeSelectScene: return "MoveChallengeSelectScene";
    case SceneId::GameRootScene: return "GameRootScene";
    case SceneId::PauseScene: return "PauseScene";
    case SceneId::LevelCompletedScene: return "LevelCompletedScene";
    case SceneId::LevelFailedScene: return "LevelFailedScene";
    case SceneId::BestSolutionScene: return "BestSolutionScene";
    case SceneId::LootBoxOpenScene2: return "LootBoxOpenScene2";
    case SceneId::DailyRewardScene: return "DailyRewardScene";
    case SceneId::DailyResultScene: return "DailyResultScene";
    case SceneId::StatisticsScene: return "StatisticsScene";
  }
  return "unknown scene";
}

}  // namespace mavrel::game
