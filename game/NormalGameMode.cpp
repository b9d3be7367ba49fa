#include "game/NormalGameMode.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/GameController.h"
#include "core/PictureMessages.h"
#include "core/SequenceMessages.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "core/SceneHooks.h"
#include "model/PlayedMoves.h"
#include "model/Grid.h"
#include "model/SequenceLoader.h"
#include "progress/CompletionRewards.h"
#include "progress/CoolDown.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"
#include "progress/TimeCards.h"

namespace mavrel::game {

using progress::LootBoxType;
using progress::PuzzlePlayerStats;

void NormalGameMode::InitGameMode(std::shared_ptr<model::Sequence> sequence) {
  SceneHooks::Current().EnableTimeCardButtons(true);
  selectedSequence = std::move(sequence);
  if (progress::LootReceivedFromMode::IsInstantiated()) progress::LootReceivedFromMode::Instance().Enable(false);
}

GameMode& NormalGameMode::CreateNew() {
  completion_.reset();
  if (selectedSequence) {
    selectedSequence->ResetState();
    selectedSequence->LoadShuffles();
  }
  SceneHooks::Current().ActivateShapeCounter(false);
  return *this;
}

model::LevelShufflePair& NormalGameMode::GetCurrentLevel() { return selectedSequence->GetCurrentLevel(); }

bool NormalGameMode::IsGameCompleted() const {
  return selectedSequence->currentState >= static_cast<int>(selectedSequence->levels.size()) - 1;
}

void NormalGameMode::OnPictureSolved() {
  if (IsGameCompleted()) RecordCompletion();
}

void NormalGameMode::OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove& move) {
  if (move.changed) ++selectedSequence->userMoves;
}

void NormalGameMode::OnPictureComplete() {
  if (IsGameCompleted()) {
    OnGameComplete();
    return;
  }
  selectedSequence->time += PICTURE_SOLVED_BONUS_SECONDS;
  GameController::Instance().Broadcast<SwitchLevelMessage>(LoadNextPicture());
}

model::LevelShufflePair& NormalGameMode::LoadNextPicture() {
  ++selectedSequence->currentState;
  return selectedSequence->GetCurrentLevel();
}

LootBoxType NormalGameMode::ResolveLootBoxType(const model::Sequence& sequence) {
  if (sequence.lootDownGrade) return sequence.IsHard() ? LootBoxType::NORMAL : LootBoxType::CHEAP;
  return sequence.IsHard() ? LootBoxType::EXPENSIVE : LootBoxType::NORMAL;
}

std::vector<LootBoxType> NormalGameMode::ResolveLoot(bool, bool, const model::Sequence& sequence,
                                                     const engine::DateTime& coolDownEnd,
                                                     const engine::DateTime& now) {
  if (progress::CoolDown::IsCoolDownDone(now, coolDownEnd)) return {ResolveLootBoxType(sequence)};
  return {LootBoxType::NONE};
}

void NormalGameMode::RecordCompletion() {
  if (completion_) return;
  // The marks, the unlock and the box reach the store together, so a game stopped at any moment
  // after the solving move has its completion whole, and once.
  engine::Prefs::Transaction transaction;
  model::Sequence& sequence = *selectedSequence;
  const bool hard = sequence.IsHard();
  const engine::DateTime now = engine::Clock::Now();
  const engine::DateTime coolDownEnd = progress::CoolDown::GetCoolDownEnd(sequence, hard);
  const bool wasCompleted = PuzzlePlayerStats::sequenceCompleted.IsActivated(sequence);
  const bool wasHardCompleted = PuzzlePlayerStats::sequenceHardCompleted.IsActivated(sequence);
  std::vector<LootBoxType> lootBoxesGiven = ResolveLoot(wasCompleted, wasHardCompleted, sequence, coolDownEnd, now);

  if (!hard && !wasCompleted) PuzzlePlayerStats::sequenceCompleted.Activate(sequence);
  if (hard && !wasHardCompleted) PuzzlePlayerStats::sequenceHardCompleted.Activate(sequence);

  services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_TIME_CHALLENGE_LEVEL);
  if (sequence.GetTime() < 1.0f) services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_LEVEL_ON_LAST_SECOND);

  UnlockNextSequence();

  const progress::CompletionRewards::Result credited =
      progress::CompletionRewards::Credit(&sequence, lootBoxesGiven, GetModeType(), now);
  completion_.emplace(selectedSequence, std::move(lootBoxesGiven));
  if (!credited.hasCooldownEnded) completion_->SetRewardCoolingDownUntil(credited.coolDownEnd);
}

void NormalGameMode::OnGameComplete() {
  RecordCompletion();
  model::SequenceCompletion completion = *completion_;
  GameController::Instance().Broadcast<SequenceCompletedMessage>(completion);
}

void NormalGameMode::UnlockNextSequence() {
  const int count = static_cast<int>(model::SequenceLoader::sequences().size());
  const int nextNumber = std::min(selectedSequence->sequenceNumber + 1, count);
  std::shared_ptr<model::Sequence> next = model::SequenceLoader::FindSequence(nextNumber);
  if (!next) {
    engine::Log::Error("Cannot unlock the sequence after " + selectedSequence->ToString() + ": the catalogue has no sequence " +
                       std::to_string(nextNumber));
    return;
  }
  // Passing all the sequences is passing the last one (its successor is itself).
  if (selectedSequence->sequenceNumber >= count)
    services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_ALL_TIME_CHALLENGES);
  if (!PuzzlePlayerStats::sequenceUnlockState.IsActivated(*next))
    GameController::Instance().Broadcast<UnlockSequenceMessage>(*next);
  PuzzlePlayerStats::UnlockSequence(*next);
}

void NormalGameMode::OnGameFailed() { GameController::Instance().Broadcast<SequenceFailedMessage>(*selectedSequence); }

bool NormalGameMode::DisplayTutorial() const {
  return selectedSequence->sequenceNumber == 1 && selectedSequence->currentState == 0;
}

void NormalGameMode::OnTimeCardUsed(progress::TimeCardSize size) {
  progress::TimeCards::GetTimeCardStat(size).Modify(-1);
  audio::SoundManager::PlayUseTimeCard(size);
}

}  // namespace mavrel::game
