// The move challenges in the whole game, played by the bot through the real input path: it passes
// the twenty-move challenge from an empty store, and a challenge killed in the middle continues
// on the next start with the same board, moves used and boxes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "devtools/ChallengePlan.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "game/GameController.h"
#include "game/MoveChallengeGameMode.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/Analytics.h"
#include "tests/app/PlayedGame.h"
#include "tests/support/KilledChild.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/MoveChallengeCardController.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;
using game::GameModeType;
using progress::LootBoxType;

namespace {

namespace fs = std::filesystem;

// The whole game on a store, with the bot set to pass the twenty-move challenge.
struct ChallengeGame : apptest::WholeGame {
  // Today's daily reward is taken, and no advert doubles a box: the boxes counted are the
  // challenge's own. The random source is seeded by the test.
  explicit ChallengeGame(engine::Prefs& prefs) {
    apptest::GameStart start;
    start.seed.reset();
    start.dailyRewardTaken = true;
    start.options.noAdverts = true;
    Start(prefs, start);
    bot->plan = devtools::ChallengePlan::FromName("twenty");
  }
  static game::MoveChallengeGameMode* Mode() {
    if (!game::GameController::IsInstantiated()) return nullptr;
    return dynamic_cast<game::MoveChallengeGameMode*>(game::GameController::Instance().gameMode().get());
  }
  // The board the player sees, row by row.
  static std::string ShownBoard() {
    board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
    return grid ? Text(grid->shuffledGrid().TypeNumbers()) : "";
  }
  static std::string Text(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
  }
};

TEST(ChallengeGame, TheBotPassesTheTwentyMoveChallengeFromAnEmptyStoreAndTheCardShowsIt) {
  engine::Prefs prefs;  // in memory
  engine::Random::Seed(11);
  services::Analytics::Clear();
  ChallengeGame game(prefs);
  ASSERT_TRUE(game.RunUntil([] { return engine::Device::QuitRequested(); }, 600)) << "stuck in " << game.Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);

  EXPECT_EQ(prefs.GetInt("zirozoplayer.passed.20.move.challenge"), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.twenty.moves.best.score"), 5);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.game.mode.state.TWENTYMOVE.modeCompleted"), 1) << "the game ended";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.game.mode.state.TWENTYMOVE.picturesPassed"), 5);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count.total"), 1) << "the boxes of the challenge, once";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total"), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count") + prefs.GetInt("zirozoplayer.normal.chest.count"), 0)
      << "and opened after CLAIM";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.last.played.sequence"), 0) << "a challenge is no sequence";
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.passed.50.move.challenge"));
  int challengeMenus = 0, results = 0, sequenceEvents = 0;
  for (const auto& e : services::Analytics::Recent()) {
    sequenceEvents += e.name.rfind("sequence.", 0) == 0;
    if (e.name != "scene.show") continue;
    challengeMenus += e.values.at("name") == "MoveChallengeSelectScene";
    results += e.values.at("name") == "LevelCompletedScene";
  }
  EXPECT_EQ(challengeMenus, 2) << "to start, and again after the boxes are opened, where the bot finds it passed";
  EXPECT_EQ(results, 1);
  EXPECT_EQ(sequenceEvents, 0) << "a challenge is reported as a move mode, not as sequence 0";

  // The player looks at the card afterwards: the record of a passed challenge.
  game.bot->SetEnabled(false);
  ui::HistoryApi::ChangeTo<ui::MoveChallengeSelectScene>();
  game.RunUntil([] { return false; }, 0.5);
  auto* card = game.scene->Root().FindDeep("TwentyMovesCard")->GetComponent<ui::MoveChallengeCardController>();
  EXPECT_TRUE(card->recordText->ActiveInHierarchy());
  EXPECT_EQ(card->myRecordValue->text, "5 / 5");
  EXPECT_TRUE(card->passedMark->ActiveInHierarchy());
  card->UI_OnStatsViewClick();
  EXPECT_FALSE(card->continueGameButton->node().ActiveInHierarchy()) << "nothing to continue";
}

// Where a game stands: the board as the player left it (or the next shape's, once solved), the
// moves used, the shapes solved and the boxes earned.
std::string StandingOf(const game::MoveChallengeGameMode& mode) {
  std::ostringstream out;
  out << ChallengeGame::Text(mode.Board().TypeNumbers()) << " | moves " << mode.GetSelectedSequence()->userMoves
      << " | shapes " << mode.getPicturesPassed() << " | boxes";
  for (LootBoxType box : mode.reward) out << ' ' << static_cast<int>(box);
  return out.str();
}

// A challenge killed in the middle of a shape, or while its solved picture still shows, continues
// on the next start as it stood.
TEST(ChallengeGame, AChallengeKilledInTheMiddleContinuesWhereItStood) {
  struct Case {
    const char* name;
    bool solvedPictureShowing;  // killed right after the move that solved the fourth shape
  };
  for (const Case c : {Case{"during a shape", false}, Case{"while the solved shape shows", true}}) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() / ("mavrel-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.db").string(), standing = (dir / "standing.txt").string();

    // Each start of the game in its own process's worth of shared state.
    engine::Context context;
    engine::ContextScope use(context);
    const auto work = [&] {
      auto* prefs = new engine::Prefs(store);  // never closed: the process dies holding it
      engine::Random::Seed(21);
      auto* game = new ChallengeGame(*prefs);
      int movesAtThirdShape = -1;
      const bool there = game->RunUntil(
          [&] {
            game::MoveChallengeGameMode* mode = ChallengeGame::Mode();
            if (!mode || mode->Ended()) return false;
            const int moves = mode->GetSelectedSequence()->userMoves;
            if (c.solvedPictureShowing)
              return mode->getPicturesPassed() == 4 && board::GridControllerBehaviour::Instance().IsInCorrectOrder();
            if (mode->getPicturesPassed() != 3) return false;
            if (movesAtThirdShape < 0) movesAtThirdShape = moves;
            return moves > movesAtThirdShape;
          },
          300);
      if (!there) return false;
      std::ofstream(standing) << StandingOf(*ChallengeGame::Mode());
      return true;
    };
    const bool killed = testsupport::RunThenGetKilled(work);
    ASSERT_TRUE(killed);
    std::string expected;
    std::getline(std::ifstream(standing), expected);
    ASSERT_FALSE(expected.empty());

    // The next start: the bot goes to the card and continues the saved game.
    {
      engine::Prefs prefs(store);
      engine::Random::Seed(99);
      ChallengeGame game(prefs);
      ASSERT_TRUE(game.RunUntil(
          [&] { return game.Shown() == "GameRootScene" && ChallengeGame::Mode() && !ChallengeGame::ShownBoard().empty(); },
          60))
          << "stuck in " << game.Shown();
      game::MoveChallengeGameMode& mode = *ChallengeGame::Mode();
      EXPECT_EQ(StandingOf(mode), expected);
      EXPECT_EQ(ChallengeGame::ShownBoard(), ChallengeGame::Text(mode.Board().TypeNumbers())) << "on the board";
      EXPECT_EQ(mode.getPicturesPassed(), c.solvedPictureShowing ? 4 : 3);
      EXPECT_FALSE(mode.reward.empty()) << "the wood box of the third shape";
      // And it can still be won.
      ASSERT_TRUE(game.RunUntil([] { return engine::Device::QuitRequested(); }, 300)) << "stuck in " << game.Shown();
      EXPECT_EQ(prefs.GetInt("zirozoplayer.passed.20.move.challenge"), 1);
      EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count.total"), 1);
      EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total"), 1);
    }
    fs::remove_all(dir);
  }
}

// A bot whose actions change nothing gives up, naming the scene, instead of tapping for ever: here
// the challenge list goes bad under a running game (start-up would refuse it), so every new
// challenge fails to show its first shape and leaves the player on the challenge menu.
TEST(ChallengeGame, TheBotGivesUpNamingTheSceneWhenItsActionsChangeNothing) {
  const fs::path assets = fs::temp_directory_path() / ("mavrel-stuck-bot-" + std::to_string(getpid()));
  fs::remove_all(assets);
  fs::copy(std::string(MAVREL_SOURCE_DIR) + "/assets", assets, fs::copy_options::recursive);
  std::ofstream(assets / "Survival" / "challenges.txt", std::ios::trunc) << "garbage";
  engine::Prefs prefs;
  {
    ChallengeGame game(prefs);
    engine::Resources::SetRoot(assets.string());
    game.bot->patience = 10;
    engine::LogCapture log;
    EXPECT_TRUE(game.RunUntil([] { return engine::Device::QuitRequested(); }, 120)) << "the bot went on for ever";
    EXPECT_EQ(engine::Device::ExitCode(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Autoplay makes no progress: in MoveChallengeSelectScene"));
  }
  engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
  fs::remove_all(assets);
}

}  // namespace
