// The move challenges: their numbers, shapes, boxes and records, moves that count and moves that
// do not, the end when the moves run out, and a saved game that is continued or cannot be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ChallengeTestSupport.h"
#include "audio/LanguageSettings.h"
#include "engine/Log.h"
#include "model/LevelLoader.h"
#include "progress/ModeStateStat.h"
#include "tests/support/CrashInjection.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::ChallengeTest;
using progress::LootBoxType;
using PPS = progress::PuzzlePlayerStats;

namespace {

constexpr LootBoxType C = LootBoxType::CHEAP, N = LootBoxType::NORMAL, E = LootBoxType::EXPENSIVE;

TEST(MoveChallengeRules, EachChallengeHasItsNumbers) {
  struct Case {
    GameModeType type;
    int shown, toFinish, budget;
    bool wood, silver, gold;
    // Difficulty by shapes solved, from -1 to 22.
    std::vector<int> difficulty;
    // Boxes by difficulty level, from 1 to 9.
    std::vector<std::vector<LootBoxType>> boxes;
  };
  const Case cases[] = {
      {GameModeType::TWENTYMOVE, 5, 5, 50, true, true, false,
       {2, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
       {{}, {}, {}, {}, {C}, {}, {N}, {}, {}}},
      {GameModeType::FIFTYMOVE, 10, 10, 100, true, true, true,
       {1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
       {{}, {}, {}, {}, {C}, {}, {N}, {}, {E}}},
      {GameModeType::ONEHUNDRED, 22, 21, 200, true, true, true,
       {1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6, 6, 7, 8, 9, 9},
       {{}, {}, {}, {C}, {}, {N}, {}, {C, N, E}, {E, E, E}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(GameModeTypeName(c.type)));
    auto mode = MakeMoveChallengeMode(c.type);
    ASSERT_TRUE(mode);
    const MoveChallengeRules& rules = mode->Rules();
    EXPECT_EQ(mode->GetModeType(), c.type);
    EXPECT_EQ(rules.totalShapeCount, c.shown);
    EXPECT_EQ(rules.shapesToFinish, c.toFinish);
    EXPECT_EQ(rules.maxMoves, c.budget);
    EXPECT_EQ((std::vector<bool>{rules.wood, rules.silver, rules.gold}), (std::vector<bool>{c.wood, c.silver, c.gold}));
    for (int passed = -1; passed <= 22; ++passed)
      EXPECT_EQ(mode->GetDifficulty(passed), c.difficulty[static_cast<size_t>(passed + 1)]) << passed << " solved";
    for (int level = 1; level <= 9; ++level)
      EXPECT_EQ(mode->GetLevelReward(level), c.boxes[static_cast<size_t>(level - 1)]) << "level " << level;
  }
  EXPECT_EQ(MakeMoveChallengeMode(GameModeType::NORMAL), nullptr);
}

TEST_F(ChallengeTest, TwentyMovesEarnsAWoodBoxAfterTheThirdShapeAndASilverOneWithTheWin) {
  StartChallenge(GameModeType::TWENTYMOVE);
  EXPECT_EQ(scenes.calls, (fixtures::Trace{"EnableTimeCardButtons 0", "ActivateShapeCounter 1", "SetShapeCounterText 0/5",
                                           "EnableTimeCardButtons 0", "ActivateShapeCounter 1", "SetShapeCounterText 0/5"}))
      << "init, then new game; the time-card buttons are off and the counter shows 0/5";
  EXPECT_EQ(clockText->text, "50") << "the move budget is 50";
  EXPECT_TRUE(wood.outline && silver.outline && !gold.outline) << "the boxes that can be won show faintly";
  for (int shape = 1; shape <= 4; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    SolveShape();
    EXPECT_EQ(scenes.Last(), "SetShapeCounterText " + std::to_string(shape) + "/5");
    EXPECT_EQ(Shown()[C], shape >= 3 ? 1 : 0);
    EXPECT_EQ(Shown()[N], 0);
    EXPECT_FALSE(mode->Ended());
  }
  EXPECT_EQ(mode->reward, (std::vector<LootBoxType>{C}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count"), 0) << "nothing is credited before the game ends";

  SolveShape();
  EXPECT_TRUE(mode->Won());
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelCompletedScene");
  EXPECT_EQ(scorePanel->boxes.back(), (std::vector<LootBoxType>{C, N}));
  EXPECT_EQ(moveModes->completed, (std::vector<GameModeType>{GameModeType::TWENTYMOVE}));
  EXPECT_EQ((Shown()), (std::map<LootBoxType, int>{{C, 1}, {N, 1}, {E, 0}}));
  // The records and the boxes, credited once although the result scene claims the completion too.
  EXPECT_EQ(prefs.GetInt("zirozoplayer.twenty.moves.best.score"), 5);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.passed.20.move.challenge"), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count"), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count"), 1);
  EXPECT_FALSE(PPS::gameModeStates.HasActiveGame(GameModeType::TWENTYMOVE));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.reward.cooldown.0")) << "a challenge starts no sequence cool-down";
  EXPECT_EQ(platform.Achievements(), (fixtures::Trace{"PASS_20_MOVES_CHALLENGE"}));
  EXPECT_EQ(recorder->Count("TimeUp"), 0);
}

TEST_F(ChallengeTest, OneHundredMovesRecordsTwentyOneOfTwentyTwoAndEightBoxes) {
  StartChallenge(GameModeType::ONEHUNDRED);
  for (int shape = 1; shape <= 21 && !HasFailure(); ++shape) SolveShape();
  EXPECT_TRUE(mode->Won());
  EXPECT_EQ(prefs.GetInt("zirozoplayer.hundred.moves.best.score"), 21);
  std::string lastCounter;
  for (const std::string& call : scenes.calls)
    if (call.rfind("SetShapeCounterText", 0) == 0) lastCounter = call;
  EXPECT_EQ(lastCounter, "SetShapeCounterText 20/22") << "the winning shape does not move the counter";
  std::vector<LootBoxType> boxes = scorePanel->boxes.back();
  std::sort(boxes.begin(), boxes.end());
  EXPECT_EQ(boxes, (std::vector<LootBoxType>{C, C, N, N, E, E, E, E}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.expensive.chest.count"), 4);
}

TEST_F(ChallengeTest, ADragThatLeavesThePictureAsItWasCostsNothing) {
  StartChallenge(GameModeType::TWENTYMOVE);
  const std::string savedBoard = Saved(".currentShuffle");
  Drag({false, 0, 4});  // a whole turn of a row
  // A row of background tiles only, when the picture has one.
  for (int row = 0; row < grid.size(); ++row) {
    bool background = true;
    for (int c = 0; c < grid.size(); ++c) background = background && grid.TypeNumberAt(row, c) <= 0;
    if (background) Drag({false, row, 1});
  }
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, 0);
  EXPECT_EQ(SavedInt(".playerMoves"), 0);
  EXPECT_EQ(Saved(".currentShuffle"), savedBoard);
  WastedDrag();
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, 1);
  EXPECT_EQ(SavedInt(".playerMoves"), 1) << "every move is saved at once";
  EXPECT_NE(Saved(".currentShuffle"), savedBoard);
  EXPECT_EQ(SavedInt(".modeCompleted"), 0);
  scene->Frame(fixtures::FRAME);
  EXPECT_EQ(clockText->text, "49");
  EXPECT_EQ(movesCaption->text, "1 / 50 MOVES") << "the caption under the board counts the moves used";
  audio::LanguageSettings::SetLanguage(audio::LanguageSettings::GERMAN);
  scene->Frame(fixtures::FRAME);
  EXPECT_EQ(movesCaption->text, "1 / 50 ZÜGE");
}

TEST_F(ChallengeTest, RunningOutOfMovesEndsTheGameWithTheBoxesEarned) {
  StartChallenge(GameModeType::FIFTYMOVE);
  for (int shape = 1; shape <= 6; ++shape) SolveShape();
  while (mode->GetSelectedSequence()->GetMovesLeft() > 0 && !HasFailure()) WastedDrag();
  EXPECT_FALSE(mode->Ended()) << "the counter reports the end";
  Frames(0.1);
  EXPECT_EQ(recorder->Count("TimeUp"), 1);
  EXPECT_TRUE(mode->Ended());
  EXPECT_FALSE(mode->Won());
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelCompletedScene") << "the result scene shows the boxes kept";
  EXPECT_EQ(scorePanel->boxes.back(), (std::vector<LootBoxType>{C}));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count"), 1);
  EXPECT_GE(prefs.GetInt("zirozoplayer.fifty.moves.best.score"), 6);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.passed.50.move.challenge"), 0);
  EXPECT_FALSE(PPS::gameModeStates.HasActiveGame(GameModeType::FIFTYMOVE));
  EXPECT_TRUE(platform.Achievements().empty());
  Frames(1);
  EXPECT_EQ(recorder->Count("TimeUp"), 1) << "once";
}

TEST_F(ChallengeTest, SolvingTheLastShapeWithTheLastMoveIsAWin) {
  PPS::passed50Moves.Set(1);
  PPS::passed100Moves.Set(1);
  StartChallenge(GameModeType::TWENTYMOVE);
  for (int shape = 1; shape <= 4; ++shape) SolveShape();
  model::SolverResult result =
      model::Solver::Solve(model::Grid::FromLevel(mode->GetCurrentLevel().level), grid);
  ASSERT_TRUE(result.solved);
  mode->GetSelectedSequence()->userMoves = 50 - result.distance;
  SolveShape();
  EXPECT_EQ(mode->GetSelectedSequence()->GetMovesLeft(), 0);
  EXPECT_TRUE(mode->Won());
  Frames(0.5);
  EXPECT_EQ(recorder->Count("TimeUp"), 0);
  EXPECT_EQ(platform.Achievements(),
            (fixtures::Trace{"PASS_LEVEL_ON_LAST_MOVE", "PASS_20_MOVES_CHALLENGE",
                             "PASS_ALL_MOVE_CHALLENGES"}));
}

TEST_F(ChallengeTest, AContinuedGameStandsWhereItWasLeft) {
  StartChallenge(GameModeType::TWENTYMOVE);
  for (int shape = 1; shape <= 3; ++shape) SolveShape();
  WastedDrag();
  WastedDrag();
  const std::vector<int> left = grid.TypeNumbers();
  const int moves = mode->GetSelectedSequence()->userMoves;
  const int picture = mode->GetCurrentLevel().levelNumber.level;
  controller->QuitLevel();
  EXPECT_EQ(scenes.Last(), "ChangeTo MoveChallengeSelectScene");
  ASSERT_TRUE(PPS::gameModeStates.HasActiveGame(GameModeType::TWENTYMOVE));

  ContinueChallenge(GameModeType::TWENTYMOVE);
  EXPECT_EQ(grid.TypeNumbers(), left);
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, moves);
  EXPECT_EQ(mode->getPicturesPassed(), 3);
  EXPECT_EQ(mode->GetCurrentLevel().levelNumber.level, picture);
  EXPECT_EQ(board->built.back(), std::to_string(picture) + "-1");
  EXPECT_EQ(mode->reward, (std::vector<LootBoxType>{C})) << "the box of the level reached is still earned";
  EXPECT_EQ(Shown()[C], 1);
  EXPECT_NE(std::find(scenes.calls.begin(), scenes.calls.end(), "SetShapeCounterText 3/5"), scenes.calls.end());
  EXPECT_EQ(clockText->text, std::to_string(50 - moves));

  SolveShape();
  SolveShape();
  EXPECT_TRUE(mode->Won());
  EXPECT_EQ(scorePanel->boxes.back(), (std::vector<LootBoxType>{C, N}));
  EXPECT_FALSE(MoveChallengeGameMode::FindContinuableGame(GameModeType::TWENTYMOVE)) << "no continue once it ended";
}

TEST_F(ChallengeTest, AGameStoppedWhileTheSolvedShapeShowsGoesOnWithTheNextShape) {
  StartChallenge(GameModeType::TWENTYMOVE);
  model::Grid target = model::Grid::FromLevel(mode->GetCurrentLevel().level);
  model::SolverResult result = model::Solver::Solve(target, grid);
  ASSERT_TRUE(result.solved);
  for (const model::BoardMove& move : result.moves) Drag({move.column, move.index, move.SignedSteps(grid.size())});
  // The solved picture is still on the board (no picture-completed yet).
  auto saved = MoveChallengeGameMode::FindContinuableGame(GameModeType::TWENTYMOVE);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->picturesPassed, 1);
  EXPECT_EQ(saved->playerMoves, result.distance);
  EXPECT_EQ(saved->pictureNumber, mode->GetNextLevel().levelNumber.level);
  EXPECT_EQ(saved->currentShuffle.empty(), false);
  model::Grid next = model::Grid::FromLevel(std::make_shared<model::LevelDefinition>(1, saved->currentShuffle));
  EXPECT_FALSE(next.IsInSameOrder(target)) << "the next shape's fresh shuffle, not the solved board";
}

TEST_F(ChallengeTest, TheKthShapeOfEveryGameIsTheSamePicture) {
  std::vector<int> first, second;
  for (auto* pictures : {&first, &second}) {
    StartChallenge(GameModeType::FIFTYMOVE);
    for (int shape = 0; shape < 4; ++shape) {
      pictures->push_back(mode->GetCurrentLevel().levelNumber.level);
      SolveShape();
    }
  }
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, (std::vector<int>{12, 13, 33, 2})) << "the challenge list's order";
}

TEST_F(ChallengeTest, SavedGroupsOfTheChallengesAreIndependent) {
  StartChallenge(GameModeType::ONEHUNDRED);
  WastedDrag();
  StartChallenge(GameModeType::FIFTYMOVE);
  while (mode->GetSelectedSequence()->GetMovesLeft() > 0 && !HasFailure()) WastedDrag();
  Frames(0.1);
  ASSERT_TRUE(mode->Ended());
  EXPECT_TRUE(MoveChallengeGameMode::FindContinuableGame(GameModeType::ONEHUNDRED));
  EXPECT_FALSE(MoveChallengeGameMode::FindContinuableGame(GameModeType::FIFTYMOVE));
}

// A saved game that cannot be read is dropped, naming its key once; the continue button is not
// offered, and continuing it anyway starts a new game.
TEST_F(ChallengeTest, ASavedGameThatCannotBeReadIsDroppedNamingItsKey) {
  // Picture 12 as the game has it, and a board of its tiles with the first row moved on by one.
  const std::vector<int> tiles = model::LevelLoader::GetPicture(12)->ListTiles();
  std::vector<int> moved = tiles;
  for (int i = 3; i > 0; --i) std::swap(moved[i], moved[i - 1]);
  const auto joined = [](const std::vector<int>& values, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text;
  };
  const std::string target = joined(tiles, tiles.size());
  const std::string board = joined(moved, moved.size());
  std::vector<int> doubled = moved;  // a background tile made a second copy of a part
  *std::find(doubled.begin(), doubled.end(), 0) = *std::find_if(doubled.begin(), doubled.end(), [](int v) { return v > 0; });
  // The ice cream that picture 12 was before it was redrawn, and a board of its tiles.
  const std::string before = "0,0,0,0,0,6,5,0,0,53,54,0,0,51,52,0";
  const std::string beforeBoard = "6,5,0,0,0,0,0,0,0,53,54,0,0,51,52,0";
  struct Case {
    const char* name;
    GameModeContainer saved;
    const char* key;  // the entry named, empty when the game can be continued
  };
  const Case cases[] = {
      {"sound", {GameModeType::TWENTYMOVE, target, board, 7, 2, 4, 12}, ""},
      {"unknown picture", {GameModeType::TWENTYMOVE, target, board, 7, 2, 4, 9999}, ".pictureNumber"},
      {"target not numbers", {GameModeType::TWENTYMOVE, "0,0,x", board, 7, 2, 4, 12}, ".curretTarget"},
      {"target of another size", {GameModeType::TWENTYMOVE, "1,2,3,0", board, 7, 2, 4, 12}, ".curretTarget"},
      {"a picture redrawn since", {GameModeType::TWENTYMOVE, before, beforeBoard, 7, 2, 4, 12}, ".curretTarget"},
      {"board of other tiles", {GameModeType::TWENTYMOVE, target, joined(doubled, doubled.size()), 7, 2, 4, 12},
       ".currentShuffle"},
      {"board too short", {GameModeType::TWENTYMOVE, target, joined(moved, 6), 7, 2, 4, 12}, ".currentShuffle"},
      {"empty board", {GameModeType::TWENTYMOVE, target, "", 7, 2, 4, 12}, ".currentShuffle"},
      {"negative moves", {GameModeType::TWENTYMOVE, target, board, -1, 2, 4, 12}, ".playerMoves"},
      {"more moves than the budget", {GameModeType::TWENTYMOVE, target, board, 51, 2, 4, 12}, ".playerMoves"},
      {"negative shapes", {GameModeType::TWENTYMOVE, target, board, 7, -3, 4, 12}, ".picturesPassed"},
      {"a finished game", {GameModeType::TWENTYMOVE, target, board, 7, 5, 4, 12}, ".picturesPassed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PPS::gameModeStates.Save(c.saved);
    engine::LogCapture log;
    auto found = MoveChallengeGameMode::FindContinuableGame(GameModeType::TWENTYMOVE);
    if (*c.key == '\0') {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, c.saved);
      EXPECT_TRUE(log.Lines().empty());
      continue;
    }
    EXPECT_FALSE(found);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "zirozoplayer.game.mode.state.TWENTYMOVE" + std::string(c.key)))
        << log.Lines()[0].text;
    EXPECT_FALSE(PPS::gameModeStates.HasActiveGame(GameModeType::TWENTYMOVE));
    EXPECT_FALSE(MoveChallengeGameMode::FindContinuableGame(GameModeType::TWENTYMOVE));
    EXPECT_EQ(log.Lines().size(), 1u) << "said once";
  }
  // Continuing a broken group anyway plays a new game, never a broken board.
  PPS::gameModeStates.Save({GameModeType::TWENTYMOVE, target, "1,2", 7, 2, 4, 12});
  ContinueChallenge(GameModeType::TWENTYMOVE);
  EXPECT_EQ(mode->getPicturesPassed(), 0);
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, 0);
  EXPECT_EQ(mode->GetCurrentLevel().levelNumber.level, 12);
}

// Every event of a challenge that writes several keys reaches the file whole or not at all, for a
// kill after any statement: the game scene shown, a move, the move that solves a shape (saved at
// the next one), the move that wins, and the moves running out.
TEST_F(ChallengeTest, EveryEventThatChangesSeveralKeysIsAllOrNothing) {
  // Drags that bring the shown shape one move short of solved; the move that solves it.
  const auto oneMoveShort = [this] {
    model::SolverResult result = model::Solver::Solve(model::Grid::FromLevel(mode->GetCurrentLevel().level), grid);
    EXPECT_TRUE(result.solved && !result.moves.empty());
    for (size_t i = 0; i + 1 < result.moves.size(); ++i)
      Drag({result.moves[i].column, result.moves[i].index, result.moves[i].SignedSteps(grid.size())});
    const model::BoardMove& last = result.moves.back();
    return model::BoardMove{last.column, last.index, last.SignedSteps(grid.size())};
  };
  const auto saved = [this] {
    PPS::GiveInitialBoosts();
    mode->OnGameSceneVisible();
  };
  struct Case {
    const char* name;
    std::function<void()> play, event;
  };
  model::BoardMove solving;
  const Case cases[] = {
      {"GameSceneShown", [] {}, [this] { mode->OnGameSceneVisible(); }},
      {"AMove", [] {}, [this] { WastedDrag(); }},
      {"AShapeSolved", [&] { solving = oneMoveShort(); }, [&] { Drag(solving); }},
      {"TheWinningMove",
       [&] {
         for (int shape = 1; shape <= 4; ++shape) SolveShape();
         solving = oneMoveShort();
       },
       [&] { Drag(solving); }},
      {"OutOfMoves",
       [this] {
         for (int shape = 1; shape <= 3; ++shape) SolveShape();
         WastedDrag();
       },
       [this] { controller->OnTimeUp(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartChallenge(GameModeType::TWENTYMOVE);
    c.play();
    const bool first = std::string(c.name) == "GameSceneShown";
    testsupport::CrashInjectionReport report =
        testsupport::InjectCrashes(first ? std::function<void()>(PPS::GiveInitialBoosts) : saved, c.event);
    testsupport::ExpectAllOrNothing(report);
    if (std::string(c.name) == "TheWinningMove" || std::string(c.name) == "OutOfMoves") {
      EXPECT_TRUE(report.after.contains("zirozoplayer.cheap.chest.count")) << "the boxes with the end";
      EXPECT_EQ(report.after.at("zirozoplayer.game.mode.state.TWENTYMOVE.modeCompleted"), "int 1");
    }
  }
}

}  // namespace
