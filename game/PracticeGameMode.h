// Practice: the first picture on its easiest shuffle, with no clock. A solved picture is counted at
// the move that solves it, and after its animation the player is back on the mode menu.
#pragma once

#include <memory>

#include "game/GameMode.h"
#include "model/LevelShufflePair.h"

namespace mavrel::game {

class PracticeGameMode : public GameMode {
 public:
  // The picture practised and its shuffle difficulty.
  static constexpr int PICTURE = 1;
  static constexpr int DIFFICULTY = 1;

  GameModeType GetModeType() const override { return GameModeType::PRACTICE; }
  void InitGameMode(std::shared_ptr<model::Sequence>) override { Init(); }
  // Time-card buttons and the earned-box display hidden.
  void Init();
  // Init(), the picture with a fresh shuffle, and a sequence whose clock is endless.
  GameMode& CreateNew() override;
  model::LevelShufflePair& GetCurrentLevel() override { return currentLevel; }
  // At the solving move: one more picture solved in practice.
  void OnPictureSolved() override;
  // Practice lets moves be taken back and made again.
  bool KeepsUndo() const override { return true; }
  // A drag that changed the board counts as a move (the game screen shows the moves made); one
  // taken back counts no more, and counts again when it is made again.
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;
  void OnPictureComplete() override { OnGameComplete(); }
  // The solve counted (if it was not told first); the mode menu becomes the navigation root.
  void OnGameComplete() override;
  void OnPictureFailed() override {}
  void OnGameFailed() override {}

  // Picture 1 at difficulty 1 with a random prepared shuffle.
  static model::LevelShufflePair GetNextLevel();

 private:
  model::LevelShufflePair currentLevel;
  bool solveCounted_ = false;
};

}  // namespace mavrel::game
