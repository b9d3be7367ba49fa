#include "game/SurvivalGameMode.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/PictureMessages.h"
#include "core/SequenceMessages.h"
#include "core/SceneHooks.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/GameController.h"
#include "model/PlayedMoves.h"
#include "model/ChallengeList.h"
#include "model/Grid.h"
#include "model/LevelLoader.h"
#include "model/SequenceCompletion.h"
#include "progress/CompletionRewards.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game {

using progress::LootBoxType;

namespace {

// The picture numbers of the challenge list ("Survival", its first text resource), as they stand.
// A piece that names no loaded picture is left out with a warning; with none left, the run plays
// the first picture rather than nothing.
std::vector<int> ReadChallengePictures() {
  std::vector<int> pictures;
  const std::vector<engine::TextResource> resources = engine::Resources::LoadAllText("Survival");
  if (!resources.empty()) {
    for (const model::ChallengeEntry& entry : model::ReadChallengeList(resources.front().text)) {
      if (entry.picture && model::LevelLoader::FindPicture(*entry.picture)) pictures.push_back(*entry.picture);
      else engine::Log::Warning("Survival/" + resources.front().name + " line " + std::to_string(entry.line) +
                                ": \"" + engine::Log::Excerpt(entry.name) + "\" names no picture; left out");
    }
  }
  if (pictures.empty()) {
    engine::Log::Error("The challenge list under Survival names no picture; survival plays picture 1");
    pictures.push_back(1);
  }
  return pictures;
}

}  // namespace

void SurvivalGameMode::InitGameMode(std::shared_ptr<model::Sequence>) { Init(); }

void SurvivalGameMode::Init() {
  SceneHooks::Current().EnableTimeCardButtons(false);
  SceneHooks::Current().ActivateShapeCounter(false);
  const std::vector<int> listed = ReadChallengePictures();
  // One draw per entry, sorted ascending; equal draws keep the list's order.
  std::vector<int> keys(listed.size());
  for (int& key : keys) key = engine::Random::Range(0, 10000);
  std::vector<size_t> order(listed.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  availableLevels.clear();
  for (size_t i : order) availableLevels.push_back(listed[i]);
  picturesPassed = 0;
  solveCounted_ = ended_ = false;
  previousBest_ = 0;
  if (progress::LootReceivedFromMode::IsInstantiated()) {
    progress::LootReceivedFromMode::Instance().Enable(true);
    progress::LootReceivedFromMode::Instance().Display({});
  }
}

GameMode& SurvivalGameMode::CreateNew() {
  Init();
  currentLevel = GetNextLevel();
  selectedSequence = std::make_shared<model::Sequence>(START_SECONDS, MOVE_BUDGET);
  return *this;
}

model::LevelShufflePair SurvivalGameMode::GetNextLevel() const {
  const int picture = availableLevels[static_cast<size_t>(picturesPassed) % availableLevels.size()];
  const model::LevelNumber number(picture, GetDifficulty(picturesPassed));
  return model::LevelShufflePair(number, model::LevelLoader::GetPicture(picture),
                                 model::LevelLoader::GetRandomShuffle(number));
}

model::LevelShufflePair& SurvivalGameMode::LoadNextPicture() {
  currentLevel = GetNextLevel();
  return currentLevel;
}

void SurvivalGameMode::OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove& move) {
  if (selectedSequence && move.changed) ++selectedSequence->userMoves;
}

void SurvivalGameMode::OnPictureSolved() {
  if (solveCounted_ || ended_) return;
  solveCounted_ = true;
  if (picturesPassed < std::numeric_limits<int>::max()) ++picturesPassed;
}

void SurvivalGameMode::OnPictureComplete() {
  if (ended_) return;
  OnPictureSolved();  // counted here when the solve was not told first
  solveCounted_ = false;
  selectedSequence->time += PICTURE_SOLVED_BONUS_SECONDS;
  GameController::Instance().Broadcast<SwitchLevelMessage>(LoadNextPicture());
  if (progress::LootReceivedFromMode::IsInstantiated()) progress::LootReceivedFromMode::Instance().Display(GetReward());
}

void SurvivalGameMode::OnGameFailed() {
  if (ended_) return;
  ended_ = true;
  const std::vector<LootBoxType> boxes = GetReward();
  {
    // The record and the boxes reach the store together.
    engine::Prefs::Transaction transaction;
    previousBest_ = progress::PuzzlePlayerStats::survivalBestScore.Get();
    progress::PuzzlePlayerStats::survivalBestScore.ModifyWhenGreater(picturesPassed);
    progress::CompletionRewards::Credit(selectedSequence.get(), boxes, GetModeType());
  }
  model::SequenceCompletion completion(selectedSequence, boxes);
  GameController::Instance().Broadcast<SequenceCompletedMessage>(completion);
}

int SurvivalGameMode::GetDifficulty(int passed) {
  if (passed <= 1) return 1;
  if (passed <= 3) return 2;
  if (passed <= 6) return 3;
  if (passed <= 9) return 4;
  if (passed <= 13) return 5;
  if (passed <= 17) return 6;
  if (passed <= 21) return 7;
  if (passed <= 25) return 8;
  return passed / 8 + 6;
}

std::vector<LootBoxType> SurvivalGameMode::GetReward(int passed) {
  if (passed < 3) return {};
  // Every three pictures one grade more: wood, silver, gold; each gold is kept, up to four.
  const int steps = std::min(passed / 3, 12);
  std::vector<LootBoxType> boxes(static_cast<size_t>(steps / 3), LootBoxType::EXPENSIVE);
  if (steps % 3 == 1) boxes.push_back(LootBoxType::CHEAP);
  if (steps % 3 == 2) boxes.push_back(LootBoxType::NORMAL);
  return boxes;
}

}  // namespace mavrel::game
