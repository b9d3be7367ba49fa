// The move challenges' shared rules: solve a fixed number of shapes within a budget of moves.
//
// Each solved shape brings a harder shuffle of the next picture of the challenge list; reaching
// certain difficulty levels earns loot boxes, kept whether the challenge is finished or the moves
// run out. The running game is saved after every move that changed the board, so a challenge left
// at any moment (quit, paused, killed) continues where it stood. The three challenges differ only
// in their numbers (MoveChallengeRules, game/MoveChallengeModes.h with the three modes).
//
// What reaches the store when:
//   the game scene shows a shape   the saved game, marked running
//   a move that changed the board  the saved game with the board and the moves used
//   a move that solves a shape     the saved game at the next shape (its fresh shuffle), so a game
//                                  stopped during the solved picture's animation goes on there
//   a move that solves the last    the end: saved game ended, passed flag, best score and the
//     shape, or the moves run out  boxes earned credited, all in one transaction (the result scene
//                                  only shows them)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameModeContainer.h"
#include "core/LootBoxType.h"
#include "game/GameMode.h"
#include "model/Grid.h"
#include "model/LevelShufflePair.h"

namespace mavrel::progress {
class IntStat;
}

namespace mavrel::game {

// The numbers of one challenge.
struct MoveChallengeRules {
  GameModeType type = GameModeType::NONE;
  int totalShapeCount = 0;  // the shape total shown beside the solved count
  int shapesToFinish = 0;   // shapes solved that win the game
  int maxMoves = 0;         // the move budget
  // Difficulty by shapes solved so far: entry k for k solved, the last entry for more.
  std::vector<int> difficulty;
  // Boxes granted when a difficulty level is first reached.
  std::vector<std::pair<int, std::vector<progress::LootBoxType>>> levelRewards;
  bool wood = false, silver = false, gold = false;  // the kinds of box it can award
  const char* achievement = "";                     // unlocked when it is passed

  // The rules of a move-challenge type; nullptr for any other type.
  static const MoveChallengeRules* For(GameModeType type);
};

class MoveChallengeGameMode : public GameMode, public PersistGameMode {
 public:
  // The private sequence's clock, which nothing runs.
  static constexpr float SEQUENCE_TIME = 100;

  explicit MoveChallengeGameMode(const MoveChallengeRules& rules);

  const MoveChallengeRules& Rules() const { return rules_; }
  GameModeType GetModeType() const override { return rules_.type; }
  // Init(); the sequence is not used (the mode makes its own).
  void InitGameMode(std::shared_ptr<model::Sequence> seq) override;
  // A fresh game: no shape solved, reward level 1, no boxes; time-card buttons off, the shape
  // counter shown, the loot display told which boxes can be won.
  void Init();
  // Init(), the first shape, and a new sequence with the move budget.
  GameMode& CreateNew() override;
  // The saved game of this type continued (see LoadGameMode); a new game, with an error, when
  // there is none that can be read.
  GameMode& LoadMode() override;
  // Rebuilds the saved game exactly as the player left it: the board, the moves used, the shapes
  // solved, and the boxes of every difficulty level those shapes reached.
  void LoadGameMode(const GameModeContainer& container);

  model::LevelShufflePair& GetCurrentLevel() override { return currentLevel; }
  std::shared_ptr<model::Sequence> GetSelectedSequence() const override { return selectedSequence; }
  // Completion is decided when a shape is solved.
  void OnGameComplete() override {}
  // The next shape, or the end of a won game (the board slides out, then the result scene).
  void OnPictureComplete() override;
  void OnPictureFailed() override { OnGameFailed(); }
  // The moves ran out: the game ends with the boxes earned so far.
  void OnGameFailed() override;
  // A drag that changed the board costs a move and is saved at once; one that did not is free.
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;
  // The earned boxes shown, and the saved game (re)written and marked running.
  void OnGameSceneVisible() override;

  int getPicturesPassed() const override { return picturesPassed; }
  int getCurrentLevelReached() const override { return currentLevelReached; }

  // The challenge list: the first text resource of "Survival", split at ",".
  void LoadAvailableLevels();
  // The picture of the challenge list for the shapes solved so far, with a random shuffle of their
  // difficulty; a pair without boards, with an error, when the list cannot give one.
  model::LevelShufflePair GetNextLevel() const;
  model::LevelShufflePair& LoadNextPicture();
  int GetDifficulty(int passed) const;
  // Adds the boxes of the difficulty level reached now, when it was not reached before.
  const std::vector<progress::LootBoxType>& GetReward();
  std::vector<progress::LootBoxType> GetLevelReward(int level) const;
  // Whether the game has ended (won or out of moves), and whether it was won.
  bool Ended() const { return ended_; }
  bool Won() const { return won_; }
  // The board as the player left it: the current shape's shuffle until the first move.
  const model::Grid& Board() const { return board_; }

  // The saved game of `type` when it exists and can be continued. One that cannot be read (an
  // unknown picture, a board that does not fit its picture, a count out of range) is dropped:
  // one warning names the key, and the group is marked ended.
  static std::optional<GameModeContainer> FindContinuableGame(GameModeType type);
  // Why `container` cannot be continued, as (key suffix, reason); nothing when it can.
  static std::optional<std::pair<std::string, std::string>> ProblemOf(const GameModeContainer& container);

  std::vector<std::string> availableLevels;
  model::LevelShufflePair currentLevel;
  int picturesPassed = 0;
  int currentLevelReached = 1;
  std::vector<progress::LootBoxType> reward;

 private:
  // The shape just solved counted: the next shape drawn, or the game won and recorded.
  void RecordSolvedShape();
  // The store's side of an ended game, in one transaction.
  void RecordEnd(bool won);
  void SaveGame();
  void ShowShapeCounter();
  void BoardFromShuffle(const model::LevelShufflePair& pair);
  void NewSequence(int userMoves);
  progress::IntStat& BestScore() const;
  progress::IntStat& Passed() const;

  const MoveChallengeRules& rules_;
  model::Grid board_{1};
  // The solved shape was counted already (by the move that solved it).
  bool shapeRecorded_ = false;
  bool ended_ = false;
  bool won_ = false;
};

}  // namespace mavrel::game
