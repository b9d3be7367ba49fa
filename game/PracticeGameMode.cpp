#include "game/PracticeGameMode.h"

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
  currentLevel = GetNextLevel();
  selectedSequence = std::make_shared<model::Sequence>(std::numeric_limits<float>::infinity(), 0);
  return *this;
}

model::LevelShufflePair PracticeGameMode::GetNextLevel() {
  const model::LevelNumber number(PICTURE, DIFFICULTY);
  return model::LevelShufflePair(number, model::LevelLoader::GetPicture(PICTURE),
                                 model::LevelLoader::GetRandomShuffle(number));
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
