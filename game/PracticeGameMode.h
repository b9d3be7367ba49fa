// Practice: a picture the player chose (any picture already solved, the first one before any) at
// any difficulty it has, with no clock, and with undo, redo and hints. A solved picture is counted
// at the move that solves it, and after its animation the player is back on the mode menu.
#pragma once

#include <memory>
#include <vector>

#include "game/GameMode.h"
#include "model/LevelShufflePair.h"

namespace mavrel::game {

class PracticeGameMode : public GameMode {
 public:
  // The picture practised and its shuffle difficulty when none was chosen.
  static constexpr int PICTURE = 1;
  static constexpr int DIFFICULTY = 1;

  PracticeGameMode() = default;
  // Practice of `picture` at `difficulty`; a picture the catalogue lacks falls back to PICTURE, and
  // a difficulty without shuffles to an easier one (LevelLoader::GetRandomShuffle).
  PracticeGameMode(int picture, int difficulty) : picture_(picture), difficulty_(difficulty) {}
  int Picture() const { return picture_; }
  int Difficulty() const { return difficulty_; }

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

  // The picture at the difficulty with a random prepared shuffle (picture 1 at difficulty 1 by default).
  static model::LevelShufflePair GetNextLevel(int picture = PICTURE, int difficulty = DIFFICULTY);
  // The difficulties that have shuffles for the picture, easiest first.
  static std::vector<int> Difficulties(int picture);

 private:
  model::LevelShufflePair currentLevel;
  bool solveCounted_ = false;
  int picture_ = PICTURE;
  int difficulty_ = DIFFICULTY;
};

}  // namespace mavrel::game
