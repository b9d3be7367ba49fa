// The node that carries the whole board: sizes and centres it, and slides it out and back in
// when the picture changes or a sequence ends. A pause holds the slide where it is (the next
// picture waits for the player); leaving the game drops it.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "model/LevelShufflePair.h"
#include "model/SequenceCompletion.h"
#include "util/RoutineScheduler.h"

namespace mavrel::board {

class TileAreaController : public game::TorvaneSingletonBehaviour<TileAreaController>,
                           public game::StartSequenceMessage,
                           public game::SwitchLevelMessage,
                           public game::SwitchEndMessage,
                           public game::PauseGameMessage,
                           public game::EndGameMessage,
                           public game::SequenceAbortedMessage {
 public:
  // Local positions of the board: slid out to the left, about to slide in from the right, in play.
  engine::Vec3 offScreenLeft{};
  engine::Vec3 offScreenRight{};
  engine::Vec3 screenCenter{};

  // Sizes the board and works out the three positions.
  void OnStart() override;

  // Puts the board in the middle (a slide of an earlier game is dropped).
  void ListenStartSequence(model::Sequence& sequence) override;
  // Slides the board out, swaps the picture while it is away, and slides it back in.
  void OnSwitchLevel(model::LevelShufflePair& pair) override;
  // Slides the board out and announces the completed sequence half a second later.
  void OnSwitchEnd(model::SequenceCompletion& completed) override;
  // The running slide stops where it is while the game is paused and goes on when it resumes.
  void ListenPauseGame(bool paused) override;
  void ListenEndGame() override;
  void ListenSequenceAborted(model::Sequence& sequence) override;

  engine::Routine SlideOfScreen(float timeToExecute);
  engine::Routine SlideToScreen(float timeToExecute);
  engine::Routine ChangeLevel(model::LevelShufflePair pair);
  engine::Routine EndAfter(float time, model::SequenceCompletion completed);

  // The board's width in its parent's units: 4 x (tile size when selected + tile shift).
  static float BoardScale();

  // The slide running now (a picture change or the end of a sequence), if any.
  const std::shared_ptr<util::SequencedQueue>& switchAnimation() const { return switchAnimation_; }

 private:
  void StartSwitch(std::shared_ptr<util::SequencedQueue> queue);
  void StopSwitch();
  std::shared_ptr<util::SequencedQueue> switchAnimation_;
  bool paused_ = false;
};

}  // namespace mavrel::board
