// What the game flow asks of the scenes and in-game widgets: navigation between scenes and a few
// switches on the game screen.
//
// The game flow (GameController, the modes, the clock) calls SceneHooks::Current(); the interface
// registers its implementation with SceneHooks::Set once its scenes exist. The default
// implementation only writes a debug line per call, so the flow runs without any scene (tests,
// tools). Implementing it:
//   RootChangeTo(id)  -> HistoryApi::RootChangeTo<the scene class named by id>()
//   ChangeTo(id)      -> HistoryApi::ChangeTo<...>()
//   Previous(id)      -> HistoryApi::Previous<...>() (id is the fallback)
//   OverrideReturnTarget(id)    -> HistoryApi::OverrideReturnTarget<...>()
//   SetSelectedSequence(n)      -> SequenceSelection::SetSelectedSequence(n)
//   EnableTimeCardButtons(b)    -> TimeCardButtonsController::Enable(b)
//   ActivateShapeCounter(b)     -> MoveChallengeShapeCounterController::Activate(b)
//   SetShapeCounterText(t, c)   -> MoveChallengeShapeCounterController::SetText(t, c)
//   OverwriteShuffledBoard(d)   -> GridControllerBehaviour::OverwriteShuffled(d)
#pragma once

#include <memory>

#include "core/SceneId.h"

namespace mavrel::model {
class LevelDefinition;
}

namespace mavrel::game {

class SceneHooks {
 public:
  virtual ~SceneHooks() = default;

  // Navigation that forgets the history.
  virtual void RootChangeTo(SceneId scene);
  // Forward navigation that remembers where it came from.
  virtual void ChangeTo(SceneId scene);
  // Back in the history, or to `fallback` when it is empty.
  virtual void Previous(SceneId fallback);
  // The next forward navigation remembers `scene` instead of the scene it leaves.
  virtual void OverrideReturnTarget(SceneId scene);

  // Makes the sequence with that number the selected card of the sequence menu.
  virtual void SetSelectedSequence(int sequenceNumber);
  // Shows or hides the three in-game time-card buttons.
  virtual void EnableTimeCardButtons(bool enable);
  // Shows or hides the move-challenge shape counter.
  virtual void ActivateShapeCounter(bool activate);
  // The shape counter shows `currentCount` of `totalCount` ("2/5").
  virtual void SetShapeCounterText(int totalCount, int currentCount);
  // Replaces the board the player is moving with `shuffled` and shows it (a tutorial step starts again).
  virtual void OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled);

  // The registered implementation, or the logging default.
  static SceneHooks& Current();
  // Registers `hooks` (not owned; it must outlive its registration); nullptr restores the default.
  static void Set(SceneHooks* hooks);
};

}  // namespace mavrel::game
