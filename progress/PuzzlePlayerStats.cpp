#include "progress/PuzzlePlayerStats.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "core/MessageBus.h"
#include "core/TimeCardMessages.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "model/Sequence.h"

namespace mavrel::progress {

using engine::Prefs;

namespace {

// Stores `time` under `key` when it beats the stored time (or none is stored, 0.0).
bool SaveBestTime(const std::string& key, float time) {
  const float stored = Prefs::Current().GetFloat(key, 0.0f);
  if (stored != 0.0f && !(time < stored)) return false;
  Prefs::Current().SetFloat(key, time);
  return true;
}

}  // namespace

void PuzzlePlayerStats::GiveInitialBoosts() {
  Prefs::Transaction transaction;  // the first-start mark and the three cards together
  if (!WasGameStartedForTheFirstTime()) return;
  for (TimeCardSize size : ALL_TIME_CARD_SIZES) GetTimeCardCount(size).Set(1);
}

bool PuzzlePlayerStats::WasGameStartedForTheFirstTime() {
  if (Prefs::Current().GetInt(GAME_STARTED_FIRST_TIME, 0) != 0) return false;
  Prefs::Current().SetInt(GAME_STARTED_FIRST_TIME, 1);
  return true;
}

IntWithTotalHistoryStat* PuzzlePlayerStats::GetLootBoxCount(LootBoxType type) {
  switch (type) {
    case LootBoxType::CHEAP: return &cheapChestCount;
    case LootBoxType::NORMAL: return &normalChestCount;
    case LootBoxType::EXPENSIVE: return &expensiveChestCount;
    case LootBoxType::NONE: break;
  }
  return nullptr;
}

void PuzzlePlayerStats::GiveLootBoxes(const std::vector<LootBoxType>& loots) {
  Prefs::Transaction transaction;
  for (LootBoxType type : loots)
    if (IntWithTotalHistoryStat* count = GetLootBoxCount(type)) count->Increase();
}

void PuzzlePlayerStats::UnlockSequence(const model::Sequence& sequence) {
  if (!sequenceUnlockState.IsActivated(sequence)) sequenceUnlockState.Activate(sequence);
}

IntWithTotalHistoryStat& PuzzlePlayerStats::GetTimeCardCount(TimeCardSize size) {
  auto it = timeCards.find(size);
  return it != timeCards.end() ? it->second : timeCards.at(TimeCardSize::SMALL);
}

void PuzzlePlayerStats::SetTimeCardCount(TimeCardSize size, int count) {
  GetTimeCardCount(size).Set(count);
  BroadCastTimeCards();
}

void PuzzlePlayerStats::IncreaseTimeCardCount(TimeCardSize size, int count) {
  GetTimeCardCount(size).Modify(count);
  BroadCastTimeCards();
}

void PuzzlePlayerStats::BroadCastTimeCards() {
  std::map<TimeCardSize, int> counts;
  int64_t sum = 0;
  for (TimeCardSize size : ALL_TIME_CARD_SIZES) {
    counts[size] = GetTimeCardCount(size).Get();
    sum += counts[size];
  }
  if (sum >= 30) services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::HAVE_MORE_THAN_30_TIME_CARDS);
  if (sum >= 60) services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::HAVE_MORE_THAN_60_TIME_CARDS);
  game::MessageBus::Broadcast<game::TimeCardCountChangedMessage>(counts);
}

bool PuzzlePlayerStats::HasSharedToFacebook() { return Prefs::Current().GetInt(FACEBOOK_SHARE, 0) == 1; }
void PuzzlePlayerStats::SharedToFacebook() { Prefs::Current().SetInt(FACEBOOK_SHARE, 1, engine::Commit::Deferred); }
bool PuzzlePlayerStats::HasRatedOnStore() { return Prefs::Current().GetInt(STORE_RATING, 0) == 1; }
void PuzzlePlayerStats::RatedOnStore() { Prefs::Current().SetInt(STORE_RATING, 1, engine::Commit::Deferred); }

float PuzzlePlayerStats::GetSequenceTopTime(const model::Sequence& sequence) {
  return Prefs::Current().GetFloat(SEQUENCE_TOP_TIME + sequence.ToString(), 0.0f);
}
bool PuzzlePlayerStats::SaveSequenceTime(const model::Sequence& sequence, float time) {
  return SaveBestTime(SEQUENCE_TOP_TIME + sequence.ToString(), time);
}
float PuzzlePlayerStats::GetSequenceHardTime(const model::Sequence& sequence) {
  return Prefs::Current().GetFloat(SEQUENCE_HARD_TOP_TIME + sequence.ToString(), 0.0f);
}
bool PuzzlePlayerStats::SaveSequenceHardTime(const model::Sequence& sequence, float time) {
  return SaveBestTime(SEQUENCE_HARD_TOP_TIME + sequence.ToString(), time);
}

void PuzzlePlayerStats::SessionStartTime(float time) { Prefs::Current().SetFloat(SESSION_START_TIME, time); }
float PuzzlePlayerStats::GetSessionStartTime() { return Prefs::Current().GetFloat(SESSION_START_TIME, 0.0f); }

std::string PuzzlePlayerStats::GetGameStartedDailyCountDate() {
  return Prefs::Current().GetString(GAME_STARTED_DAILY_COUNT_DATE, "");
}

int PuzzlePlayerStats::GetSequenceStartedBeforeCompletion() {
  return Prefs::Current().GetInt(SEQUENCE_STARTED_BEFORE_COMPLETION, 0);
}
void PuzzlePlayerStats::IncreaseSequenceStartedBeforeCompletion() { Increase(SEQUENCE_STARTED_BEFORE_COMPLETION); }

int PuzzlePlayerStats::Increase(std::string_view key) {
  const int value = IntStat::CountAfter(key, Prefs::Current().GetInt(key, 0), 1);
  Prefs::Current().SetInt(key, value);
  return value;
}

void PuzzlePlayerStats::OnApplicationQuit() { engine::Log::Info("QUIT OCCURED"); }

}  // namespace mavrel::progress
