// The saved running game of each move-challenge type: its entries, markers and defaults.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "game/GameModeState.h"
#include "model/Grid.h"
#include "model/LevelDefinition.h"
#include "model/LevelShufflePair.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"

using namespace mavrel;
using game::GameModeContainer;
using game::GameModeType;
using progress::PuzzlePlayerStats;

namespace {

constexpr GameModeType ALL_TYPES[] = {GameModeType::NORMAL,     GameModeType::TUTORIAL,   GameModeType::PRACTICE,
                                      GameModeType::SURVIVAL,   GameModeType::ONEHUNDRED, GameModeType::TWENTYMOVE,
                                      GameModeType::FIFTYMOVE};

// A running challenge with fixed numbers.
class FixedChallenge : public game::PersistGameMode {
 public:
  FixedChallenge() : sequence(std::make_shared<model::Sequence>(0.0f, 50)) {
    sequence->userMoves = 7;
    pair.levelNumber = model::LevelNumber(4, 1);
    pair.level = std::make_shared<model::LevelDefinition>(4, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0");
  }
  std::shared_ptr<model::Sequence> GetSelectedSequence() const override { return sequence; }
  int getPicturesPassed() const override { return 3; }
  int getCurrentLevelReached() const override { return 2; }
  GameModeType GetModeType() const override { return GameModeType::FIFTYMOVE; }
  model::LevelShufflePair& GetCurrentLevel() override { return pair; }

  std::shared_ptr<model::Sequence> sequence;
  model::LevelShufflePair pair;
};

// A fresh in-memory store and a set clock for every test.
class ModeState : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set({2024, 5, 1, 12, 0, 0});
  }
  engine::Prefs prefs;
};

}  // namespace

TEST_F(ModeState, AFreshStoreHasNoActiveGame) {
  for (GameModeType type : ALL_TYPES) EXPECT_FALSE(PuzzlePlayerStats::gameModeStates.HasActiveGame(type));
}

TEST_F(ModeState, SavingWritesTheGroupUnderTheModeName) {
  auto& states = PuzzlePlayerStats::gameModeStates;
  states.StartMode(GameModeContainer(GameModeType::TWENTYMOVE, "1,2,3,4", "4,3,2,1", 1, 0, 1, 9));
  const std::string p = "zirozoplayer.game.mode.state.TWENTYMOVE";
  EXPECT_EQ(prefs.GetInt(p + ".modeCompleted", -5), 0);
  EXPECT_EQ(prefs.GetString(p + ".curretTarget"), "1,2,3,4");
  EXPECT_EQ(prefs.GetString(p + ".currentShuffle"), "4,3,2,1");
  EXPECT_EQ(prefs.GetInt(p + ".playerMoves", -5), 1);
  EXPECT_EQ(prefs.GetInt(p + ".picturesPassed", -5), 0);
  EXPECT_EQ(prefs.GetInt(p + ".currentLevelReached", -5), 1);
  EXPECT_EQ(prefs.GetInt(p + ".pictureNumber", -5), 9);
  EXPECT_TRUE(states.HasActiveGame(GameModeType::TWENTYMOVE));

  states.Complete(GameModeType::TWENTYMOVE);
  EXPECT_EQ(prefs.GetInt(p + ".modeCompleted", -5), 1);
  EXPECT_FALSE(states.HasActiveGame(GameModeType::TWENTYMOVE));
  EXPECT_EQ(states.Load(GameModeType::TWENTYMOVE).currentShuffle, "4,3,2,1");  // values stay
}

TEST_F(ModeState, GroupsOfDifferentTypesAreIndependent) {
  auto& states = PuzzlePlayerStats::gameModeStates;
  states.StartMode(GameModeContainer(GameModeType::FIFTYMOVE, "1", "1", 3, 1, 1, 2));
  states.StartMode(GameModeContainer(GameModeType::ONEHUNDRED, "2", "2", 4, 2, 1, 3));
  states.Complete(GameModeType::FIFTYMOVE);
  EXPECT_TRUE(states.HasActiveGame(GameModeType::ONEHUNDRED));
  EXPECT_EQ(states.Load(GameModeType::ONEHUNDRED), GameModeContainer(GameModeType::ONEHUNDRED, "2", "2", 4, 2, 1, 3));
}

TEST_F(ModeState, MissingEntriesReadAsTheirDefaults) {
  prefs.SetInt("zirozoplayer.game.mode.state.SURVIVAL.playerMoves", 6);
  EXPECT_EQ(PuzzlePlayerStats::gameModeStates.Load(GameModeType::SURVIVAL),
            GameModeContainer(GameModeType::SURVIVAL, "", "", 6, 0, 0, 1));
  EXPECT_FALSE(PuzzlePlayerStats::gameModeStates.HasActiveGame(GameModeType::SURVIVAL));
}

TEST_F(ModeState, ASnapshotTakesTheBoardAsLeftAndTheTargetRowByRow) {
  FixedChallenge challenge;
  model::Grid board = model::Grid::FromLevel(challenge.pair.level);
  board.MoveRow(1, 1);  // row 1 was 0,4,3,0
  const GameModeContainer snapshot = game::GameModeState::GetGameModeContainer(challenge, board);
  EXPECT_EQ(snapshot, GameModeContainer(GameModeType::FIFTYMOVE, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0",
                                        "0,0,0,0,0,0,4,3,0,1,2,0,0,0,0,0", 7, 3, 2, 4));
  game::GameModeState::SaveActiveGame(challenge, board);
  EXPECT_TRUE(PuzzlePlayerStats::gameModeStates.HasActiveGame(GameModeType::FIFTYMOVE));
  EXPECT_EQ(game::GameModeState::LoadActiveGame(GameModeType::FIFTYMOVE), snapshot);
  EXPECT_EQ(game::GameModeState::GetCurrentLevelNumber(nullptr), 1);
}
