// What a solve earns is counted at the move that solved it: a game quit, or killed, while its
// last picture's win animation still runs keeps the completed sequence, the unlock and the box
// (and practice its solved picture), played by the bot through the real input path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "devtools/ModePlans.h"
#include "engine/Context.h"
#include "engine/Prefs.h"
#include "game/GameController.h"
#include "game/TutorialGameMode.h"
#include "model/Sequence.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/KilledChild.h"

using namespace mavrel;

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* name;
  std::function<void(engine::Prefs&)> before;      // the store before the game starts
  std::function<void(devtools::AutoplayBot&)> bot;  // what the bot is to play
  std::function<bool()> onLastPicture;             // the last picture (or stage) is on the board
  std::function<void(engine::Prefs&)> kept;         // what the store holds after the stop
};

bool BoardSolved() {
  return board::GridControllerBehaviour::IsInstantiated() && board::GridControllerBehaviour::Instance().IsInCorrectOrder();
}

// The last picture was seen shuffled and in play, and is solved now: its win animation has begun.
// (A picture also shows solved before its shuffle, at its start.)
std::function<bool()> LastSolveShowing(const Case& c) {
  auto played = std::make_shared<bool>(false);
  return [&c, played] {
    if (!c.onLastPicture()) return false;
    if (!BoardSolved() && game::Globals::touchEnabled) *played = true;
    return *played && BoardSolved();
  };
}

std::shared_ptr<model::Sequence> Playing() {
  return game::GameController::IsInstantiated() ? game::GameController::Instance().GetCurrentSequence() : nullptr;
}

const Case CASES[] = {
    {"the last picture of sequence 2",
     [](engine::Prefs& p) {
       p.SetInt("zirozoplayer.sequence.completed.1", 1);
       p.SetInt("zirozoplayer.sequence.unlocked.2", 1);
     },
     [](devtools::AutoplayBot& b) { b.sequencesToComplete = 2; },
     [] {
       auto s = Playing();
       return s && s->sequenceNumber == 2 && s->currentState == static_cast<int>(s->levels.size()) - 1 &&
              game::GameController::Instance().GetModeType() == game::GameModeType::NORMAL;
     },
     [](engine::Prefs& p) {
       EXPECT_EQ(p.GetInt("zirozoplayer.sequence.completed.2"), 1);
       EXPECT_EQ(p.GetInt("zirozoplayer.sequence.unlocked.3"), 1);
       EXPECT_EQ(p.GetInt("zirozoplayer.cheap.chest.count.total"), 1) << "its wood box (a downgraded sequence)";
       EXPECT_EQ(p.GetInt("zirozoplayer.cheap.chest.count"), 1) << "credited, not yet opened";
       EXPECT_FALSE(p.GetString("zirozoplayer.sequence.reward.cooldown.2").empty());
     }},
    {"the last stage of the tutorial", [](engine::Prefs&) {}, [](devtools::AutoplayBot& b) { b.sequencesToComplete = 1; },
     [] {
       auto* tutorial = dynamic_cast<game::TutorialGameMode*>(game::GameController::Instance().gameMode().get());
       return tutorial && tutorial->Stage() == 3;
     },
     [](engine::Prefs& p) {
       EXPECT_EQ(p.GetInt("zirozoplayer.sequence.completed.1"), 1);
       EXPECT_EQ(p.GetInt("zirozoplayer.sequence.unlocked.2"), 1);
       EXPECT_EQ(p.GetInt("zirozoplayer.cheap.chest.count.total"), 1);
       EXPECT_FALSE(p.GetString("zirozoplayer.sequence.reward.cooldown.1").empty());
     }},
    {"a practice picture", [](engine::Prefs&) {},
     [](devtools::AutoplayBot& b) { b.plan = devtools::MakeModePlan("practice", 1); },
     [] { return game::GameController::Instance().GetModeType() == game::GameModeType::PRACTICE; },
     [](engine::Prefs& p) { EXPECT_EQ(p.GetInt("zirozoplayer.practice.pictures.solved"), 1); }},
    {"the daily puzzle's scored attempt", [](engine::Prefs&) {},
     [](devtools::AutoplayBot& b) { b.plan = devtools::MakeModePlan("daily", 1); },
     [] { return game::GameController::Instance().GetModeType() == game::GameModeType::DAILY; },
     [](engine::Prefs& p) {
       EXPECT_EQ(p.GetInt("zirozoplayer.daily.puzzle.solved"), 1);
       EXPECT_GE(p.GetInt("zirozoplayer.daily.puzzle.result.moves"), 5);
       EXPECT_EQ(p.GetInt("zirozoplayer.daily.puzzle.result.par"), p.GetInt("zirozoplayer.daily.puzzle.result.moves"));
       EXPECT_EQ(p.GetInt("zirozoplayer.daily.puzzle.streak"), 1);
     }},
};

// Starts the game on `prefs` as the case asks and plays until its last solve shows; whether it got there.
bool PlayToTheLastSolve(apptest::WholeGame& game, engine::Prefs& prefs, const Case& c) {
  c.before(prefs);
  apptest::GameStart start;
  start.dailyRewardTaken = true;
  start.options.noAdverts = true;
  game.Start(prefs, start);
  c.bot(*game.bot);
  return game.RunUntil(LastSolveShowing(c), 300);
}

}  // namespace

TEST(SolveCounted, AGameQuitDuringItsLastWinAnimationKeepsWhatTheSolveEarned) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    engine::Context context;
    engine::ContextScope use(context);
    engine::Prefs prefs;  // in memory, kept past the game
    {
      apptest::WholeGame game;
      ASSERT_TRUE(PlayToTheLastSolve(game, prefs, c)) << "stuck in " << game.Shown();
      game.Frames(3);  // the animation runs on; it lasts far longer
      ASSERT_TRUE(BoardSolved());
    }  // quit, as closing the window quits
    c.kept(prefs);
  }
}

TEST(SolveCounted, AGameKilledDuringItsLastWinAnimationKeepsWhatTheSolveEarned) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() / ("mavrel-solve-counted-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.db").string();
    engine::Context context;
    engine::ContextScope use(context);
    ASSERT_TRUE(testsupport::RunThenGetKilled([&] {
      auto* prefs = new engine::Prefs(store);  // never closed: the process dies holding it
      auto* game = new apptest::WholeGame();
      return PlayToTheLastSolve(*game, *prefs, c);
    }));
    engine::Prefs after(store);
    c.kept(after);
    fs::remove_all(dir);
  }
}
