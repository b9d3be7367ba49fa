// The tutorial through the whole game, played by the bot on the real input path by following its
// hints: from an empty store a wrong drag is refused (the board is put back and the hint shown
// again), the scripted moves are taken, and the end unlocks sequence 2 and credits one wood box,
// which a second tutorial within the cool-down does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "devtools/ModePlans.h"
#include "engine/Canvas.h"
#include "engine/Platform.h"
#include "game/GameController.h"
#include "game/TutorialGameMode.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/Analytics.h"
#include "tests/app/PlayedGame.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;
using progress::PuzzlePlayerStats;

namespace {

const engine::DateTime NOW{2025, 3, 1, 10, 0, 0};

std::string Text(const model::Grid& grid) {
  std::string out;
  for (int t : grid.TypeNumbers()) out += (out.empty() ? "" : ",") + std::to_string(t);
  return out;
}

// Starts of the game on a store kept between the runs of a test.
struct TutorialGame : apptest::PlayedGame {
  TutorialGame() : PlayedGame(Later{}) {
    // Today's daily reward is taken, so that the only box is the tutorial's.
    prefs.SetString("zirozoplayer.daily.reward.last.received", NOW.ToString());
    prefs.SetString("zirozoplayer.daily.reward.streak.started", NOW.ToString());
  }

  void Start(const engine::DateTime& now) {
    apptest::GameStart start;
    start.now = now;
    start.seed = 5;
    start.options.noAdverts = true;  // no doubled box
    PlayedGame::Start(start);
  }
  game::TutorialGameMode* Tutorial() const {
    return dynamic_cast<game::TutorialGameMode*>(game::GameController::Instance().gameMode().get());
  }
  // The hint that is up, and its node's name.
  ui::FingerTutorialController* ShownHint() const {
    std::vector<ui::FingerTutorialController*> hints;
    scene->Root().GetComponentsInChildren(hints);
    for (auto* h : hints)
      if (h->Showing()) return h;
    return nullptr;
  }
  // A mouse drag from one canvas point to another over `frames` frames, as a player's hand.
  void DragOnScreen(engine::Vec2 from, engine::Vec2 to, int frames) {
    float scale;
    engine::Vec2 offset;
    engine::Canvas::Fit(scene->input().screenWidth, scene->input().screenHeight, scale, offset);
    auto& mouse = scene->input().mouse;
    for (int i = 0; i <= frames + 2; ++i) {
      const float k = std::min(1.0f, static_cast<float>(i) / static_cast<float>(frames));
      scene->input().BeginFrame();
      mouse.present = true;
      mouse.position = offset + (from + (to - from) * k) * scale;
      mouse.pressed[0] = i == 0;
      mouse.held[0] = i <= frames;
      mouse.released[0] = i == frames + 1;
      scene->Frame(1.0 / 60.0);
    }
  }
  static int CheapBoxesEver() { return PuzzlePlayerStats::cheapChestCount.GetTotal(); }
};

}  // namespace

TEST_F(TutorialGame, AWrongMoveIsPutBackTheScriptedOnesAreTakenAndTheEndGivesOneWoodBox) {
  Start(NOW);
  bot->sequencesToComplete = 1;
  services::Analytics::Clear();
  // The bot takes the player to the tutorial's first hint and lets go.
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && ShownHint(); }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  ASSERT_NE(Tutorial(), nullptr);
  ui::FingerTutorialController* hint = ShownHint();
  EXPECT_EQ(hint->node().Name(), "Hint1");
  EXPECT_EQ(hint->gesture, ui::FingerTutorialController::Gesture::Drag);

  // The other way along the same row: refused, the board put back, the hint shown again.
  board::GridController& grid = *board::GridControllerBehaviour::Instance().gridController();
  ASSERT_EQ(Text(grid.shuffledGrid()), game::TutorialGameMode::tutorialShuffle1);
  RunUntil([this] { return !ShownHint(); }, 5);
  DragOnScreen(hint->From(), hint->From() - (hint->To() - hint->From()), 20);
  RunUntil([] { return false; }, 0.2);
  EXPECT_EQ(Text(grid.shuffledGrid()), game::TutorialGameMode::tutorialShuffle1) << "the board is put back";
  EXPECT_EQ(Tutorial()->Stage(), 0);
  EXPECT_EQ(ShownHint(), hint) << "and its hint is shown again";

  // From here the bot follows every hint to the end; the hints it follows, in order.
  bot->SetEnabled(true);
  std::vector<std::string> followed;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (ui::FingerTutorialController* h = Shown() == "GameRootScene" ? ShownHint() : nullptr)
          if (followed.empty() || followed.back() != h->node().Name()) followed.push_back(h->node().Name());
        return engine::Device::QuitRequested();
      },
      600))
      << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(followed, (std::vector<std::string>{"Hint1", "Hint2_1", "Hint2_2", "Hint3_1", "Hint3_2", "Hint3_3", "Hint3_4",
                                                "HoldPointer", "ReleaseText", "Plus5Pointer", "Plus10Pointer",
                                                "Plus15Pointer"}));
  EXPECT_EQ(Tutorial()->Stage(), 4) << "finished";
  EXPECT_TRUE(PuzzlePlayerStats::sequenceCompleted.IsActivated(1));
  EXPECT_TRUE(PuzzlePlayerStats::sequenceUnlockState.IsActivated(2));
  EXPECT_FALSE(PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
  EXPECT_EQ(CheapBoxesEver(), 1) << "one wood box";
  EXPECT_EQ(PuzzlePlayerStats::cheapChestCount.Get(), 0) << "and the bot opened it";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total") + prefs.GetInt("zirozoplayer.expensive.chest.count.total"), 0);
  EXPECT_TRUE(prefs.HasKey("zirozoplayer.sequence.reward.cooldown.1"));
  int started = 0, completed = 0;
  for (const auto& e : services::Analytics::Recent()) {
    if (e.name == "sequence.started" && e.values.at("name") == "seq-1") ++started;
    if (e.name != "sequence.completed") continue;
    ++completed;
    EXPECT_TRUE(e.values.at("name") == "seq-1");
    EXPECT_EQ(e.values.at("time_left").ToString(), "30");
  }
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);

  // The tutorial again an hour later: finished again, but the wood box is cooling down.
  Start(NOW.AddSeconds(3600));
  bot->plan = devtools::MakeModePlan("tutorial", 1);
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 600)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(Tutorial()->Stage(), 4);
  EXPECT_EQ(CheapBoxesEver(), 1) << "no second box within six hours";
}
