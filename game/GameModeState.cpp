#include "game/GameModeState.h"

#include <string>
#include <vector>

#include "model/Grid.h"
#include "model/LevelShufflePair.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game {

namespace {

std::string Join(const std::vector<int>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

GameModeContainer GameModeState::GetGameModeContainer(PersistGameMode& gameMode, const model::Grid& shuffledBoard) {
  model::LevelShufflePair& pair = gameMode.GetCurrentLevel();
  const std::string target = pair.level ? Join(pair.level->ListTiles()) : std::string();
  const auto sequence = gameMode.GetSelectedSequence();
  return GameModeContainer(gameMode.GetModeType(), target, Join(shuffledBoard.TypeNumbers()),
                           sequence ? sequence->userMoves : 0, gameMode.getPicturesPassed(),
                           gameMode.getCurrentLevelReached(), GetCurrentLevelNumber(&pair));
}

void GameModeState::SaveActiveGame(PersistGameMode& gameMode, const model::Grid& shuffledBoard) {
  progress::PuzzlePlayerStats::gameModeStates.Save(GetGameModeContainer(gameMode, shuffledBoard));
}

GameModeContainer GameModeState::LoadActiveGame(GameModeType mode) {
  return progress::PuzzlePlayerStats::gameModeStates.Load(mode);
}

int GameModeState::GetCurrentLevelNumber(const model::LevelShufflePair* levelShufflePair) {
  return levelShufflePair != nullptr ? levelShufflePair->levelNumber.level : 1;
}

}  // namespace mavrel::game
