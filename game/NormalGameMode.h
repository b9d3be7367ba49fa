// The main game: one sequence of pictures played picture after picture against one clock.
//
// Solving every picture in time completes the sequence, unlocks the next one and, when the
// sequence's reward cooldown (per variant) is over, earns a loot box; the clock running out fails
// it. All state lives in the sequence; nothing of a run in progress is saved. The completion is
// written at the move that solves the last picture (the marks, the unlock, the box and the new
// cooldown in one transaction); the result scene after the final animation only shows it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "game/GameMode.h"
#include "core/LootBoxType.h"
#include "model/SequenceCompletion.h"

namespace mavrel::game {

class NormalGameMode : public GameMode {
 public:
  // Seconds added to the clock for every solved picture that is not the last.
  static constexpr float PICTURE_SOLVED_BONUS_SECONDS = 2.0f;

  GameModeType GetModeType() const override { return GameModeType::NORMAL; }
  // Time-card buttons on; keeps the sequence; the move-challenge loot display hidden.
  void InitGameMode(std::shared_ptr<model::Sequence> sequence) override;
  // The sequence back to its start with fresh shuffles (harder ones in hard play).
  GameMode& CreateNew() override;
  model::LevelShufflePair& GetCurrentLevel() override;
  // The picture just solved is the last one.
  bool IsGameCompleted() const override;
  // At the move that solved the last picture: the completion is recorded.
  void OnPictureSolved() override;
  // The last picture completes the game; any other adds 2 seconds and switches to the next.
  void OnPictureComplete() override;
  // The completion recorded (if the solve was not told first) and announced: SequenceCompletedMessage.
  void OnGameComplete() override;
  void OnPictureFailed() override { OnGameFailed(); }
  // Broadcasts SequenceFailedMessage.
  void OnGameFailed() override;
  // Sequence 1, first picture.
  bool DisplayTutorial() const override;
  // One card of that size less (the clock adds the seconds) and the card's sound.
  void OnTimeCardUsed(progress::TimeCardSize size) override;
  // A drag that changed the board counts as a move (the board shows the moves made).
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;

  // Moves to the next picture and returns it.
  model::LevelShufflePair& LoadNextPicture();
  // NORMAL, or EXPENSIVE in hard play; one grade lower for a sequence flagged lootDownGrade.
  static progress::LootBoxType ResolveLootBoxType(const model::Sequence& sequence);
  // One box: the resolved type when the cooldown is over at `now`, else NONE (the flags play no part).
  static std::vector<progress::LootBoxType> ResolveLoot(bool wasCompletedBefore, bool wasHardCompletedBefore,
                                                        const model::Sequence& sequence,
                                                        const engine::DateTime& coolDownEnd,
                                                        const engine::DateTime& now = engine::Clock::Now());
  // Marks the next sequence unlocked (the last one picks itself), announcing it the first time;
  // completing the last sequence also passes them all.
  void UnlockNextSequence();

 private:
  // Once per game: the completion marks, achievements, unlock, box and cooldown, in one transaction.
  void RecordCompletion();
  std::optional<model::SequenceCompletion> completion_;
};

}  // namespace mavrel::game
