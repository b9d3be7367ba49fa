// The daily puzzle: the one picture and shuffle of the calendar date (model::DailyPuzzle), played
// against a stopwatch with its par, the fewest moves possible. The day's first play is its scored
// attempt, spent when it starts (progress::DailyPuzzleStats); every later play of the day is an
// unscored replay of the same board. A solve goes to the daily result scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "game/GameMode.h"
#include "model/DailyPuzzle.h"
#include "model/LevelShufflePair.h"

namespace mavrel::game {

class DailyGameMode : public GameMode {
 public:
  GameModeType GetModeType() const override { return GameModeType::DAILY; }
  void InitGameMode(std::shared_ptr<model::Sequence>) override { Init(); }
  // Time-card buttons, the shape counter and the earned-box display hidden.
  void Init();
  // Init(), the puzzle of today's date, whether it is scored, and a sequence whose clock never
  // runs out (the stopwatch counts its time spent).
  GameMode& CreateNew() override;
  // A scored play spends the day's attempt (one transaction) before it begins.
  void Start() override;
  // The same board again, unscored (the day's attempt is spent).
  void OnRestart() override;
  model::LevelShufflePair& GetCurrentLevel() override { return currentLevel_; }
  // A move that changed the picture counts (a drag of two tiles is one move).
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;
  // At the solving move: a scored play's result reaches the store.
  void OnPictureSolved() override;
  void OnPictureComplete() override { OnGameComplete(); }
  // The result (if it was not told first), then the daily result scene as the navigation root.
  void OnGameComplete() override;
  bool IsGameCompleted() const override { return solved_; }
  void OnPictureFailed() override {}
  void OnGameFailed() override {}

  // The day played (none when the content holds no daily puzzle), and whether this play is scored.
  const std::optional<model::DailyPuzzle>& Puzzle() const { return puzzle_; }
  bool Scored() const { return scored_; }
  bool Solved() const { return solved_; }
  int Moves() const;
  float Seconds() const;
  int Par() const { return puzzle_ ? puzzle_->Par() : 0; }

  // The puzzle of `now`'s date.
  static std::optional<model::DailyPuzzle> PuzzleOf(const engine::DateTime& now = engine::Clock::Now());
  // The spoiler-free line a player shares for a scored result, in the player's language:
  // "MAVREL DAILY 2026-12-29 · 7 MOVES (BEST 5) · 0:41".
  static std::string ShareLine(const engine::DateTime& date, int moves, int par, float seconds);

 private:
  std::optional<model::DailyPuzzle> puzzle_;
  model::LevelShufflePair currentLevel_;
  engine::DateTime started_{};
  bool scored_ = false;
  bool solved_ = false;
};

}  // namespace mavrel::game
