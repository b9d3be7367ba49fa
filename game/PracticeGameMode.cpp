#include "game/PracticeGameMode.h"

#include <algorithm>
#include <limits>

#include "core/SceneHooks.h"
#include "model/PlayedMoves.h"
#include "model/Grid.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game {

void PracticeGameMode::Init() {
  SceneHooks::Current().EnableTimeCardButtons(false);
  SceneHooks::Current().ActivateShapeCounter(false);
  if (progress::LootReceivedFromMode::IsInstantiated()) progress::LootReceivedFromMode::Instance().Enable(false);
}

GameMode& PracticeGameMode::CreateNew() {
  Init();
  solveCounted_ = false;
  currentLevel = GetNextLevel(picture_, difficulty_);
  selectedSequence = std::make_shared<model::Sequence>(std::numeric_limits<float>::infinity(), 0);
  return *this;
}

model::LevelShufflePair PracticeGameMode::GetNextLevel(int picture, int difficulty) {
  if (!model::LevelLoader::FindPicture(picture)) picture = PICTURE;
  const model::LevelNumber number(picture, difficulty);
  return model::LevelShufflePair(number, model::LevelLoader::GetPicture(picture),
                                 model::LevelLoader::GetRandomShuffle(number));
}

std::vector<int> PracticeGameMode::Difficulties(int picture) {
  std::vector<int> difficulties;
  for (const auto& [number, list] : model::LevelLoader::shuffles())
    if (number.level == picture && !list.empty()) difficulties.push_back(number.difficulty);
  std::sort(difficulties.begin(), difficulties.end());
  return difficulties;
}

void PracticeGameMode::OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove& move) {
  if (!selectedSequence || !move.changed) return;
  if (move.kind == model::MoveKind::UNDO) --selectedSequence->userMoves;
  else ++selectedSequence->userMoves;
}

void PracticeGameMode::OnPictureSolved() {
  if (solveCounted_) return;
  solveCounted_ = true;
  progress::PuzzlePlayerStats::practicePicturesSolved.Increase();
}

void PracticeGameMode::OnGameComplete() {
  OnPictureSolved();
  // Back where practice was started.
  SceneHooks::Current().RootChangeTo(SceneId::ModeSelectScene);
}

}  // namespace mavrel::game
