// Survival: one clock for an endless run of pictures. Every solved picture adds time and brings a
// harder shuffle; when the clock runs out the run ends on the level-completed scene with boxes for
// the pictures solved, and the best run is remembered. A picture counts at the move that solves it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LootBoxType.h"
#include "game/GameMode.h"
#include "model/LevelShufflePair.h"

namespace mavrel::game {

class SurvivalGameMode : public GameMode {
 public:
  // The clock a run starts with, and the seconds every solved picture adds.
  static constexpr float START_SECONDS = 120.0f;
  static constexpr float PICTURE_SOLVED_BONUS_SECONDS = 10.0f;
  // The private sequence's move budget (nothing counts moves in survival).
  static constexpr int MOVE_BUDGET = 10;

  GameModeType GetModeType() const override { return GameModeType::SURVIVAL; }
  // Init(); the sequence is not used.
  void InitGameMode(std::shared_ptr<model::Sequence> seq) override;
  // Time-card buttons off; the challenge list in a fresh random order; no pictures solved; the
  // earned-box display shown and empty.
  void Init();
  // Init(), the first picture, and a new 120-second sequence.
  GameMode& CreateNew() override;
  model::LevelShufflePair& GetCurrentLevel() override { return currentLevel; }
  // At the solving move: one picture more.
  void OnPictureSolved() override;
  // 10 seconds more, the next (harder) picture, and the boxes earned so far shown.
  // A drag that changed the board counts as a move (the game screen shows the moves made).
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;
  void OnPictureComplete() override;
  void OnGameComplete() override {}
  void OnPictureFailed() override { OnGameFailed(); }
  // The clock ran out: the best run is kept and the boxes for the pictures solved are credited
  // (one transaction), then the run ends on the level-completed scene, which shows them.
  void OnGameFailed() override;

  // The list entry picturesPassed mod count, its picture and a random shuffle of the difficulty
  // for the pictures solved.
  model::LevelShufflePair GetNextLevel() const;
  model::LevelShufflePair& LoadNextPicture();
  // The boxes for the pictures solved so far (the whole set, not added up over the run).
  std::vector<progress::LootBoxType> GetReward() const { return GetReward(picturesPassed); }

  // Shuffle difficulty by pictures solved: 1, 1, 2, 2, 3, 3, 3, ... up to 8, then passed / 8 + 6.
  static int GetDifficulty(int picturesPassed);
  // Boxes by pictures solved: none below 3, then one more grade every 3 pictures, up to four gold.
  static std::vector<progress::LootBoxType> GetReward(int picturesPassed);

  int getPicturesPassed() const { return picturesPassed; }
  // The best run before this one ended, and whether this one beat it (known once it has ended).
  int PreviousBest() const { return previousBest_; }
  bool NewBest() const { return ended_ && picturesPassed > previousBest_; }
  // The run's picture numbers, in the order they are played.
  const std::vector<int>& AvailableLevels() const { return availableLevels; }

 private:
  std::vector<int> availableLevels;
  model::LevelShufflePair currentLevel;
  int picturesPassed = 0;
  // The picture on the board was counted at its solving move.
  bool solveCounted_ = false;
  bool ended_ = false;
  int previousBest_ = 0;
};

}  // namespace mavrel::game
