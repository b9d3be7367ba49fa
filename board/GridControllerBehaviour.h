// The board controller: a new GridController for every picture, and the sequences that start and
// end a picture (show the solved picture, hide it, show the shuffle, allow dragging; the win pulse).
#pragma once

#include <memory>

#include "board/GridController.h"
#include "board/TileCreator.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "model/LevelShufflePair.h"
#include "model/PlayedMoves.h"
#include "util/RoutineScheduler.h"

namespace mavrel::board {

class GridControllerBehaviour : public game::TorvaneSingletonBehaviour<GridControllerBehaviour>,
                                public game::StartSequenceMessage,
                                public game::StartNextLevelMessage,
                                public game::PauseGameMessage,
                                public game::EndGameMessage,
                                public game::SequenceAbortedMessage {
 public:
  // Whether the faint hint tiles of the target are shown under the board.
  bool displayHintTile = true;

  GridControllerBehaviour();

  // Remembers a catalogue sequence as the player's last played one.
  void ListenStartSequence(model::Sequence& sequence) override;
  // Builds the board for the pair and starts the picture; a pair whose boards do not fit
  // together is refused with an error naming the picture.
  void ListenStartNextLevel(model::LevelShufflePair& pair) override;
  void ListenPauseGame(bool paused) override;
  void ListenEndGame() override;
  // A game left from the pause menu: its paused sequences are dropped, so that no later un-pause
  // starts a picture of the game that is gone.
  void ListenSequenceAborted(model::Sequence& sequence) override;

  // The start-of-picture sequence and its steps.
  void StartLevel();
  // The solved picture at small scale, and its hint tiles when displayHintTile is set.
  void LoadLevel();
  engine::Routine FullSize();
  engine::Routine Shuffle();
  static engine::Routine FasterFramerate();
  static engine::Routine SlowerFramerate();

  // The board's one commit of a move, whoever made it (the drag, the keyboard, and so the bot and
  // the tutorial's player): the shift on the shuffled board, the drop sound, the board shown again,
  // the game told (GameController::GridUpdated, with whether the picture changed), and the final
  // order when the move solved the picture while dragging is allowed, all of it writing to the
  // store in one transaction. A move of no steps (a release that moved nothing) is committed as
  // well: the sound, the redraw and the report, no shift.
  void CommitMove(const model::BoardMove& move, model::MoveKind kind = model::MoveKind::PLAYED);
  // Takes back the last kept move of the board in play, or makes the last one taken back again,
  // through CommitMove with the inverse move or the move itself; only in a mode that keeps undo
  // (GameMode::KeepsUndo), while the board takes drags and no line is being moved. False when
  // there was nothing to do.
  bool UndoMove();
  bool RedoMove();
  // Whether UndoMove or RedoMove would do something now.
  bool CanUndo() const;
  bool CanRedo() const;
  // Shows `pair`'s start on the board for a shortest solution to be played on it (committed through
  // CommitMove), with no picture started: the game keeps no moves of it and the player cannot drag
  // it. The next picture started replaces it.
  void ShowForWatching(const model::LevelShufflePair& pair);
  // Replaces the board the player is moving (a tutorial step starts again); the game's kept moves
  // start afresh from it.
  void OverwriteShuffled(std::shared_ptr<const model::LevelDefinition> shuffled);
  void OverwriteShuffled(const model::LevelDefinition& shuffled);

  bool IsInCorrectOrder() const;
  // The end-of-picture sequence: the win sound, level completed, the wobble, picture completed.
  void DisplayFinalOrder();
  engine::Routine FinalOrderStart(std::shared_ptr<TileContainer> container);
  engine::Routine FinalOrderEnd();

  // Removes tile nodes left in the scene that no pool made.
  void OnStart() override;

  GridController* gridController() const { return gridController_.get(); }
  const std::shared_ptr<GridController>& sharedGridController() const { return gridController_; }
  const std::shared_ptr<util::AbstractRoutine>& startLevelAnimation() const { return startLevelAnimation_; }
  const std::shared_ptr<util::AbstractRoutine>& finalOrderAnimation() const { return finalOrderAnimation_; }
  TileCreator& tileCreator() { return *tileCreator_; }
  // Tests and tools may hand the board another source of tile nodes.
  void SetTileCreator(std::unique_ptr<TileCreator> creator) { tileCreator_ = std::move(creator); }

 private:
  std::shared_ptr<GridController> gridController_;
  model::LevelShufflePair picture_;  // the picture on the board
  std::shared_ptr<util::AbstractRoutine> startLevelAnimation_;
  std::shared_ptr<util::AbstractRoutine> finalOrderAnimation_;
  std::unique_ptr<TileCreator> tileCreator_;

  // The move UndoMove (or RedoMove) would commit now, or none.
  std::optional<model::BoardMove> TakeBackMove(bool redo) const;
};

}  // namespace mavrel::board
