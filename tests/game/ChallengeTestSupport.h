// The move-challenge fixture: the game-flow scene of FlowTestSupport.h with the shipped pictures and
// challenge list, a loot display with recording indicators, a tile area that ends a won game at
// once, and a hand that solves the shown shape with the solver, one drag at a time, as the board
// reports drags.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "core/MoveModeMessages.h"
#include "engine/Resources.h"
#include "game/MoveChallengeModes.h"
#include "model/PlayedMoves.h"
#include "model/Grid.h"
#include "model/Solver.h"
#include "progress/LootBoxIndicator.h"
#include "progress/LootReceivedFromMode.h"

namespace mavrel::game::fixtures {

// One box kind of the in-game loot display: what it shows.
class RecordingIndicator : public progress::LootBoxIndicator {
 public:
  explicit RecordingIndicator(progress::LootBoxType type) : type(type) {}
  progress::LootBoxType IndicatorType() const override { return type; }
  void AddBox(int n) override {
    amount += n;
    outline = false;
  }
  void DisplayTransparent() override { outline = true; }
  void Clear() override {
    amount = 0;
    outline = false;
  }
  progress::LootBoxType type;
  int amount = 0;
  bool outline = false;
};

// Answers the end of a won game as the tile area does, without its slide.
class InstantTileArea : public engine::Component, public SwitchEndMessage {
 public:
  void OnSwitchEnd(model::SequenceCompletion& completed) override {
    GameController::Instance().Broadcast<SequenceCompletedMessage>(completed);
  }
};

// Records the move challenges' own messages.
class MoveModeRecorder : public engine::Component, public MoveModeCompletedMessage {
 public:
  void ListenMoveModeCompleted(GameMode& mode) override { completed.push_back(mode.GetModeType()); }
  std::vector<GameModeType> completed;
};

class ChallengeTest : public FlowTest {
 protected:
  void SetUp() override {
    // The flow scene with the shipped catalogue in place of the small one.
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    FlowTest::SetUp();
    model::LevelLoader::Reset();
    ASSERT_TRUE(model::LevelLoader::LoadFromFolder(engine::Resources::Root()));
    engine::Node& game = *scene->Root().FindDeep("GameScene");
    auto& loot = game.AddChild("LootReceived").AddComponent<progress::LootReceivedFromMode>();
    for (auto* indicator : {&wood, &silver, &gold}) loot.boxes.push_back(indicator);
    game.AddChild("TileArea").AddComponent<InstantTileArea>();
    moveModes = &game.AddComponent<MoveModeRecorder>();
    movesCaption = &game.AddChild("MovesCaption").AddComponent<engine::UiText>();
    counter->movesLeftLabel = movesCaption;
    scene->Frame(FRAME);
  }

  // What a move-challenge card's new-game button does.
  std::shared_ptr<MoveChallengeGameMode> StartChallenge(GameModeType type) {
    scenes.calls.clear();
    mode = MakeMoveChallengeMode(type);
    mode->InitGameMode(std::make_shared<model::Sequence>(100.0f, 20));
    mode->CreateNew();
    controller->StartMode(mode);
    ShapeShown();
    return mode;
  }
  // What its continue button does.
  std::shared_ptr<MoveChallengeGameMode> ContinueChallenge(GameModeType type) {
    mode = MakeMoveChallengeMode(type);
    mode->LoadMode();
    controller->StartMode(mode);
    ShapeShown();
    return mode;
  }

  // The board of the shown shape as the game scene gets it: shown, then ready for drags.
  void ShapeShown() {
    grid = mode->Board().Clone();
    controller->LevelDisplayed();
    controller->Broadcast<StartGameMessage>();
  }

  // One drag of the hand, committed as the board commits it: the board after it goes to the
  // controller with a snapshot from before and whether it changed the picture.
  void Drag(const model::BoardMove& move) {
    model::Grid before = grid.Clone();
    const model::CommittedMove committed{move, grid.MoveChangesPicture(move)};
    grid.Apply(move);
    controller->GridUpdated(grid, before, committed);
  }

  // Solves the shown shape, then answers as the board does: level completed at once, picture
  // completed after the final-order animation, and the next shape shown.
  void SolveShape() {
    model::Grid target = model::Grid::FromLevel(mode->GetCurrentLevel().level);
    model::SolverResult result = model::Solver::Solve(target, grid);
    ASSERT_TRUE(result.solved) << result.error;
    for (const model::BoardMove& move : result.moves) {
      Drag({move.column, move.index, move.SignedSteps(grid.size())});
      if (grid.IsInSameOrder(target)) break;
    }
    ASSERT_TRUE(grid.IsInSameOrder(target));
    controller->Broadcast<LevelCompletedMessage>();
    Frames(0.5);
    const size_t built = Built();
    controller->Broadcast<PictureCompletedMessage>();
    if (Built() > built) ShapeShown();
  }

  // A drag that changes the board without solving it: a row of picture parts moved one place.
  void WastedDrag() {
    model::Grid target = model::Grid::FromLevel(mode->GetCurrentLevel().level);
    for (int row = 0; row < grid.size(); ++row) {
      model::Grid trial = grid.Clone();
      trial.MoveRow(row, 1);
      if (!trial.IsInSameOrder(grid) && !trial.IsInSameOrder(target)) {
        Drag({false, row, 1});
        return;
      }
    }
    FAIL() << "no wasted drag found";
  }

  // Pictures the board was asked to build so far.
  size_t Built() const { return board->built.size(); }

  std::map<progress::LootBoxType, int> Shown() const {
    return {{progress::LootBoxType::CHEAP, wood.amount},
            {progress::LootBoxType::NORMAL, silver.amount},
            {progress::LootBoxType::EXPENSIVE, gold.amount}};
  }

  std::string Saved(const std::string& suffix) const {
    return prefs.GetString("zirozoplayer.game.mode.state." + std::string(GameModeTypeName(mode->GetModeType())) + suffix);
  }
  int SavedInt(const std::string& suffix) const {
    return prefs.GetInt("zirozoplayer.game.mode.state." + std::string(GameModeTypeName(mode->GetModeType())) + suffix,
                        -99);
  }

  RecordingIndicator wood{progress::LootBoxType::CHEAP};
  RecordingIndicator silver{progress::LootBoxType::NORMAL};
  RecordingIndicator gold{progress::LootBoxType::EXPENSIVE};
  MoveModeRecorder* moveModes = nullptr;
  engine::UiText* movesCaption = nullptr;
  std::shared_ptr<MoveChallengeGameMode> mode;
  model::Grid grid{1};
};

}  // namespace mavrel::game::fixtures
