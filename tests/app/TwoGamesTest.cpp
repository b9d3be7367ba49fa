// Two whole games in one process, each in a context of its own, stepped in turns: what one does
// (its store, clock, random draws, navigation, singletons, quit request) never reaches the other.
#include <gtest/gtest.h>

#include <string>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"
#include "tests/app/PlayedGame.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;

namespace {

// One game: its context, an in-memory store in it, the whole game scene and the bot.
struct Game : apptest::WholeGame {
  engine::Context context;

  Game(uint64_t seed, const engine::DateTime& now) {
    engine::ContextScope use(context);
    apptest::GameStart start;
    start.now = now;
    start.seed = seed;
    Start(engine::Prefs::Current(), start);  // the context's own store
  }
  ~Game() override {
    engine::ContextScope use(context);
    Stop();
  }
  // One frame of this game, its bot acting in its context.
  void Frame() {
    engine::ContextScope use(context);
    WholeGame::Frame();
  }
  // Reads something of this game (its statics answer from its context).
  template <class F>
  auto In(F read) {
    engine::ContextScope use(context);
    return read();
  }
};

std::string Shown() { return ui::Scenes::LastShownScene().Name(); }

}  // namespace

TEST(TwoGames, ShareNothingWhileSteppedInTurns) {
  Game a(3, {2024, 5, 1, 12, 0, 0});
  Game b(4, {2030, 1, 2, 8, 30, 0});
  a.bot->sequencesToComplete = 1;
  b.bot->SetEnabled(false);  // b rests on its splash the whole time

  bool aDone = false;
  for (int i = 0; i < 60 * 300 && !aDone; ++i) {
    a.Frame();
    b.Frame();
    aDone = a.In([] { return engine::Device::QuitRequested(); });
  }
  ASSERT_TRUE(aDone) << "a is stuck in " << a.In(Shown);
  EXPECT_EQ(a.In([] { return engine::Device::ExitCode(); }), 0);

  // a played and won sequence 1; b's store, navigation and quit flag never moved.
  EXPECT_TRUE(a.In([] { return progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(1); }));
  EXPECT_FALSE(b.In([] { return progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(1); }));
  EXPECT_FALSE(b.In([] { return engine::Prefs::Current().HasKey("zirozoplayer.sequence.unlocked.2"); }));
  EXPECT_FALSE(b.In([] { return engine::Device::QuitRequested(); }));
  EXPECT_EQ(b.In(Shown), "StartSplashScene");
  EXPECT_NE(a.In(Shown), "StartSplashScene");

  // Each has its own store, singletons, catalogue, clock and flags.
  EXPECT_NE(a.In([] { return &engine::Prefs::Current(); }), b.In([] { return &engine::Prefs::Current(); }));
  game::GameController* ca = a.In([] { return &game::GameController::Instance(); });
  game::GameController* cb = b.In([] { return &game::GameController::Instance(); });
  EXPECT_NE(ca, cb);
  EXPECT_TRUE(a.scene->Root().FindDeep("GameController")->GetComponent<game::GameController>() == ca);
  EXPECT_TRUE(b.scene->Root().FindDeep("GameController")->GetComponent<game::GameController>() == cb);
  EXPECT_NE(a.In([] { return model::SequenceLoader::FindSequence(1).get(); }),
            b.In([] { return model::SequenceLoader::FindSequence(1).get(); }));
  EXPECT_EQ(b.In([] { return engine::Clock::Now().year; }), 2030);
  EXPECT_EQ(a.In([] { return engine::Clock::Now().year; }), 2024);
  a.In([] { return game::Globals::touchEnabled = false, 0; });
  EXPECT_TRUE(b.In([] { return static_cast<bool>(game::Globals::touchEnabled); }));
}

TEST(TwoGames, EachHasItsOwnRandomSource) {
  Game a(9, {2024, 5, 1, 12, 0, 0});
  Game b(9, {2024, 5, 1, 12, 0, 0});
  // Built alike from one seed, each draws the same numbers in turn, as no draw of one moves the other.
  for (int i = 0; i < 5; ++i) {
    int fromA = a.In([] { return engine::Random::Next(); });
    int fromB = b.In([] { return engine::Random::Next(); });
    EXPECT_EQ(fromA, fromB) << "draw " << i;
  }
}
