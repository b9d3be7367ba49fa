// The game flow's hooks into this build's scenes and platform: navigation by scene id, the
// sequence menu's selection, the move challenges' shape counter, and the device's vibration and
// achievements.
#pragma once

#include "core/PlatformHooks.h"
#include "core/SceneHooks.h"

namespace mavrel::app {

class GameSceneHooks : public game::SceneHooks {
 public:
  void RootChangeTo(game::SceneId scene) override;
  void ChangeTo(game::SceneId scene) override;
  void Previous(game::SceneId fallback) override;
  void OverrideReturnTarget(game::SceneId scene) override;
  void SetSelectedSequence(int sequenceNumber) override;
  void EnableTimeCardButtons(bool enable) override;
  void ActivateShapeCounter(bool activate) override;
  void SetShapeCounterText(int totalCount, int currentCount) override;
  void HideTutorialTouchBlocker() override;
  void OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled) override;
};

class DesktopPlatformHooks : public game::PlatformHooks {
 public:
  void UnlockAchievement(std::string_view name) override;
  void Vibrate() override;
};

}  // namespace mavrel::app
