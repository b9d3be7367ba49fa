// The scenes that are named across libraries (the game flow, and one family of screens showing
// another's scene), each named as its class.
#pragma once

#include <string_view>

namespace mavrel::game {

enum class SceneId {
  StartSplashScene,
  ModeSelectScene,
  LevelSelectScene,
  MoveChallengeSelectScene,
  GameRootScene,
  PauseScene,
  LevelCompletedScene,
  LevelFailedScene,
  BestSolutionScene,
  LootBoxOpenScene2,
  DailyRewardScene,
  DailyResultScene,
  StatisticsScene,
};

// The class name of the scene ("LevelFailedScene").
std::string_view SceneIdName(SceneId scene);

}  // namespace mavrel::game
