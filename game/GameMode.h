// The abstract game mode that GameController drives: the rules of one kind of game.
//
// Creating and starting one: construct it; for a new game InitGameMode(sequence) then
// CreateNew() (to continue a saved move challenge, LoadMode()); then GameController::StartMode.
// Restarting after a failure calls OnRestart() on the same object.
#pragma once

#include <memory>

#include "core/GameModeType.h"

namespace mavrel::model {
class Grid;
class Sequence;
struct CommittedMove;
struct LevelShufflePair;
}  // namespace mavrel::model
namespace mavrel::progress {
enum class TimeCardSize;
}

namespace mavrel::game {

class GameMode {
 public:
  virtual ~GameMode() = default;

  virtual GameModeType GetModeType() const = 0;
  // Prepares a new mode object; sequence modes keep `seq` as the sequence they play.
  virtual void InitGameMode(std::shared_ptr<model::Sequence> seq) = 0;
  // The current picture's tiles are in order: the move that solved it was just made, and its
  // final animation follows (then OnPictureComplete). What a solve earns reaches the store here,
  // so that a game stopped while the animation runs has it.
  virtual void OnPictureSolved() {}
  // The current picture was solved and its final animation shown.
  virtual void OnPictureComplete() = 0;
  // The whole game is won.
  virtual void OnGameComplete() = 0;
  // Whether the whole game is won; modes without an end are never done.
  virtual bool IsGameCompleted() const { return false; }
  // Time or moves ran out on the current picture.
  virtual void OnPictureFailed() = 0;
  virtual void OnGameFailed() = 0;
  // A new game of the same mode from its beginning: CreateNew(), then Start().
  virtual void OnRestart();
  // Whether the in-game help for first-time players is to be shown now.
  virtual bool DisplayTutorial() const { return false; }
  // The picture and start arrangement to show now.
  virtual model::LevelShufflePair& GetCurrentLevel() = 0;
  virtual std::shared_ptr<model::Sequence> GetSelectedSequence() const { return selectedSequence; }
  // What happens in play, told to the mode; a mode that does not care leaves them as they are.
  // A time card of that size was spent.
  virtual void OnTimeCardUsed(progress::TimeCardSize size) { (void)size; }
  // The clock's hurry-up warning fired.
  virtual void OnHurryUp() {}
  // Whether the player may take moves back and make them again (undo, redo) in this mode.
  virtual bool KeepsUndo() const { return false; }
  // A move was committed on the board (GameController::GridUpdated); `previousGrid` is a snapshot
  // from before it, and `move` says whether it changed the picture.
  virtual void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                            const model::CommittedMove& move) {
    (void)currentGrid;
    (void)previousGrid;
    (void)move;
  }
  virtual void OnGameSceneVisible() {}
  // The shuffle animation is over and play begins.
  virtual void AfterShuffle() {}
  virtual void CorrectImageShown(bool shown) { (void)shown; }
  virtual void PlayerIsTouchingGrid(bool touching) { (void)touching; }
  // Restores a saved running game into this object; the default has nothing to restore.
  virtual GameMode& LoadMode() { return *this; }
  // Resets this object to the start of a new game; the default has nothing to reset.
  virtual GameMode& CreateNew() { return *this; }
  // Begins play: broadcasts StartSequenceMessage with the selected sequence.
  virtual void Start();
  // A frame step; GameController gives it only to the tutorial mode.
  virtual void OnUpdate(float deltaSeconds) { (void)deltaSeconds; }

 protected:
  std::shared_ptr<model::Sequence> selectedSequence;
};

// The modes whose running game is saved after every move (the move challenges).
class PersistGameMode {
 public:
  virtual ~PersistGameMode() = default;
  virtual std::shared_ptr<model::Sequence> GetSelectedSequence() const = 0;
  virtual int getPicturesPassed() const = 0;
  virtual int getCurrentLevelReached() const = 0;
  virtual GameModeType GetModeType() const = 0;
  virtual model::LevelShufflePair& GetCurrentLevel() = 0;
};

}  // namespace mavrel::game
