// The game flow's hooks into this build's scenes: navigation by scene id, the sequence menu's
// selection, the time-card buttons, the move challenges' shape counter and the tutorial's board
// put back.
#pragma once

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
  void OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled) override;
};

}  // namespace mavrel::app
