// Par on the results and the best solution shown, played by the bot through the real input path:
// every solved picture knows its moves and the fewest possible from its start (a shipped shuffle's
// difficulty), the result says "9 MOVES · BEST 6" or "PERFECT", and a shortest solution played
// from the start solves the board in exactly par moves, without touching the game or the store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GridControllerBehaviour.h"
#include "devtools/ModePlans.h"
#include "engine/Platform.h"
#include "engine/ui/UiText.h"
#include "game/GameController.h"
#include "model/Solver.h"
#include "progress/SolveRecords.h"
#include "tests/app/PlayedGame.h"
#include "ui/hud/BestSolutionScene.h"

using namespace mavrel;

namespace {

struct Par : apptest::PlayedGame {
  Par() : PlayedGame(Later{}) {}

  void StartAt(std::function<void(engine::Prefs&)> before) {
    before(prefs);
    apptest::GameStart start;
    start.dailyRewardTaken = true;
    start.options.noAdverts = true;
    start.audio = &audio;
    start.device = &device;
    Start(start);
  }
  const std::vector<game::SolvedPicture>& Solved() const { return game::GameController::Instance().SolvedPictures(); }
  std::string Text(const std::string& under, const std::string& name) const {
    engine::Node* n = Find(under, name);
    return n ? n->GetComponent<engine::UiText>()->text : "(no " + name + ")";
  }
  progress::SolveTotals Totals() const {
    std::vector<progress::SolveRecord> records;
    for (const game::SolvedPicture& s : Solved()) records.push_back(s.record);
    return progress::SolveTotals::Of(records);
  }
  ui::BestSolutionScene& Watch() const { return ui::BestSolutionScene::Instance(); }
  bool BoardSolved() const {
    const board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
    return grid && grid->IsInCorrectOrder();
  }
};

void SequenceTwoUnlocked(engine::Prefs& p) {
  p.SetInt("zirozoplayer.sequence.completed.1", 1);
  p.SetInt("zirozoplayer.sequence.unlocked.2", 1);
}

// Each picture's par is the difficulty of the shuffle it was set up with, and the result adds them
// up against the moves: a player who wanders two moves on each picture is told so, one who does not
// is told "PERFECT".
TEST_F(Par, TheResultOfASequenceShowsItsMovesAgainstTheShufflesDifficulties) {
  for (const int wander : {1, 0}) {
    SCOPED_TRACE("wandering " + std::to_string(wander));
    prefs.DeleteAll();
    StartAt(SequenceTwoUnlocked);
    bot->sequencesToComplete = 2;
    bot->wanderFirst = wander;
    ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelCompletedScene"; }, 300)) << "stuck in " << Shown();
    const auto sequence = Sequence();
    ASSERT_TRUE(sequence);
    ASSERT_EQ(Solved().size(), sequence->levels.size());
    int moves = 0, best = 0;
    for (size_t i = 0; i < Solved().size(); ++i) {
      const game::SolvedPicture& s = Solved()[i];
      EXPECT_EQ(s.number, sequence->levels[i].levelNumber);
      EXPECT_EQ(s.record.best, sequence->levels[i].levelNumber.difficulty) << "picture " << i;
      EXPECT_EQ(s.record.moves, s.played.ChangingCount());
      EXPECT_EQ(s.record.mode, game::GameModeType::NORMAL);
      if (wander == 0) EXPECT_EQ(s.record.moves, s.record.best) << "the bot plays the solver's moves";
      else EXPECT_GT(s.record.moves, s.record.best);
      // The picture's records in the store say the same.
      EXPECT_EQ(progress::SolveRecords::Picture(s.record.picture, s.record.best).fewestMoves, s.record.moves);
      moves += s.record.moves;
      best += s.record.best;
    }
    ASSERT_TRUE(Settle("LevelCompletedScene"));
    EXPECT_EQ(Text("LevelCompletedScene", "ParLine"),
              wander ? std::to_string(moves) + " MOVES · BEST " + std::to_string(best) : "PERFECT");
    EXPECT_EQ(progress::SolveRecords::Mode(game::GameModeType::NORMAL).perfectSolves,
              wander ? 0 : static_cast<int>(Solved().size()));
    Stop();
  }
}

// In a move challenge and in survival every solved picture knows its par too.
TEST_F(Par, ChallengesAndSurvivalKnowEachPicturesParAndShowIt) {
  for (const char* mode : {"twenty", "survival"}) {
    SCOPED_TRACE(mode);
    prefs.DeleteAll();
    StartAt([](engine::Prefs&) {});
    bot->plan = devtools::MakeModePlan(mode, 2);
    ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelCompletedScene"; }, 400)) << "stuck in " << Shown();
    ASSERT_FALSE(Solved().empty());
    for (const game::SolvedPicture& s : Solved()) {
      EXPECT_EQ(s.record.best, s.number.difficulty);
      EXPECT_EQ(s.record.moves, s.record.best);
    }
    ASSERT_TRUE(Settle("LevelCompletedScene"));
    EXPECT_EQ(Text("LevelCompletedScene", "ParLine"), "PERFECT");
    Stop();
  }
}

// Watched from the result: the solver's path from the start, in exactly par moves, each committed
// by the board; pause holds it, a step plays one move, play goes on to the end; nothing of it
// reaches the game's kept moves or the store; back shows the result again.
TEST_F(Par, TheBestSolutionPlayedFromTheStartSolvesTheBoardInExactlyParMoves) {
  StartAt(SequenceTwoUnlocked);
  bot->sequencesToComplete = 2;
  bot->wanderFirst = 1;
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelCompletedScene"; }, 300)) << "stuck in " << Shown();
  ASSERT_TRUE(Settle("LevelCompletedScene"));
  bot->SetEnabled(false);
  const game::SolvedPicture last = Solved().back();
  const size_t keptBoards = game::GameController::Instance().PlayedMoves().size();
  const model::BoardMoves keptMoves = game::GameController::Instance().PlayedMoves().back();
  ASSERT_TRUE(Find("LevelCompletedScene", "WatchBestButton")->ActiveInHierarchy());
  Tap("LevelCompletedScene", "WatchBestButton");
  ASSERT_TRUE(Settle("BestSolutionScene"));
  const uint64_t storeChanges = prefs.ChangeCount();

  ui::BestSolutionScene& watch = Watch();
  ASSERT_EQ(watch.Path().size(), static_cast<size_t>(last.record.best));
  EXPECT_EQ(board::GridControllerBehaviour::Instance().gridController()->shuffledGrid().TypeNumbers(), last.played.start)
      << "it starts from the picture's start";
  EXPECT_EQ(Text("BestSolutionScene", "StepLine"), "MOVE 0 OF " + std::to_string(last.record.best));

  Tap("BestSolutionScene", "PlayButton");  // playing by itself: this pauses it
  Seconds(3);
  EXPECT_FALSE(watch.Playing());
  EXPECT_EQ(watch.Played(), 0u);
  EXPECT_EQ(Text("BestSolutionScene", "PlayCaption"), "PLAY");
  Tap("BestSolutionScene", "StepButton");
  ASSERT_TRUE(RunUntil([&] { return !watch.Sliding(); }, 5));
  EXPECT_EQ(watch.Played(), 1u);
  Seconds(2);
  EXPECT_EQ(watch.Played(), 1u) << "a step plays one move";
  Tap("BestSolutionScene", "PlayButton");
  EXPECT_EQ(Text("BestSolutionScene", "PlayCaption"), "PAUSE");
  ASSERT_TRUE(RunUntil([&] { return watch.Finished(); }, 30));
  EXPECT_TRUE(BoardSolved());
  EXPECT_EQ(watch.Played(), static_cast<size_t>(last.record.best));
  // Replayed move by move from the start, the path solves the board at its last move only.
  model::Grid replay = model::Grid::FromTypeNumbers(last.played.size, last.played.start);
  const model::Grid target = model::Grid::FromLevel(last.target);
  for (size_t i = 0; i < watch.Path().size(); ++i) {
    EXPECT_FALSE(replay.IsInSameOrder(target)) << "solved before move " << i + 1;
    replay.Apply(watch.Path()[i]);
  }
  EXPECT_TRUE(replay.IsInSameOrder(target));

  EXPECT_EQ(game::GameController::Instance().PlayedMoves().size(), keptBoards);
  EXPECT_EQ(game::GameController::Instance().PlayedMoves().back().moves, keptMoves.moves);
  EXPECT_EQ(prefs.ChangeCount(), storeChanges) << "watching writes nothing";
  EXPECT_EQ(Solved().size(), Sequence()->levels.size());

  Tap("BestSolutionScene", "BackButton");
  ASSERT_TRUE(Settle("LevelCompletedScene"));
  EXPECT_FALSE(game::GameController::Instance().WatchingBestSolution());
  // The result is as it was, and leads on as before.
  const progress::SolveTotals totals = Totals();
  EXPECT_EQ(Text("LevelCompletedScene", "ParLine"),
            std::to_string(totals.moves) + " MOVES · BEST " + std::to_string(totals.best));
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 120)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.2"), 1);
}

// The program's bot, from a first start: it watches the first best solution offered (the tutorial's
// last picture) to its last move, once, and plays on to the end.
TEST_F(Par, TheBotWatchesABestSolutionToItsEndOnce) {
  apptest::GameStart start;
  start.audio = &audio;
  start.device = &device;
  start.dailyRewardTaken = true;
  Start(start);
  bot->sequencesToComplete = 2;
  bot->watchBestSolution = true;
  int showings = 0;
  size_t path = 0, played = 0;
  bool wasShown = false;
  watch = [&] {
    const bool shown = Shown() == "BestSolutionScene";
    if (shown && !wasShown) ++showings;
    wasShown = shown;
    if (shown) {
      path = Watch().Path().size();
      played = Watch().Played();
    }
  };
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 900)) << "stuck in " << Shown();
  watch = nullptr;
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(showings, 1);
  EXPECT_GT(path, 0u);
  EXPECT_EQ(played, path) << "watched to its last move";
}

}  // namespace
