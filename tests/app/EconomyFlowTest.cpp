// The reward economy through the whole game, played by the bot on the real input path: boxes
// earned and opened into the cards the screens count, the daily reward on the next day, the
// consolation box after a failure, and a game without adverts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/GameController.h"
#include "game/TimeCounter.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "tests/app/PlayedGame.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/loot/LootSceneTimeCardsBehaviour.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/overlays/PromotionPanel.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;
using progress::PuzzlePlayerStats;
using progress::TimeCardSize;

namespace {

const engine::DateTime FIRST_DAY{2025, 1, 1, 12, 0, 0};

// Runs of the game on a store that outlives them, with the bot playing.
struct Economy : apptest::PlayedGame {
  Economy() : PlayedGame(Later{}) {}

  void Start(const engine::DateTime& now, app::Options options = {}) {
    apptest::GameStart start;
    start.now = now;
    start.seed = 11;
    start.options = std::move(options);
    PlayedGame::Start(start);
  }
  bool RunToTheEnd(double seconds = 900) {
    return RunUntil([] { return engine::Device::QuitRequested(); }, seconds) && engine::Device::ExitCode() == 0;
  }
  static int Cards(TimeCardSize size) { return PuzzlePlayerStats::GetTimeCardCount(size).Get(); }
  static int BoxesLeft() {
    return PuzzlePlayerStats::cheapChestCount.Get() + PuzzlePlayerStats::normalChestCount.Get() +
           PuzzlePlayerStats::expensiveChestCount.Get();
  }
  ui::PromotionPanel& Promotion() { return *scene->Root().FindDeep("Promotion")->GetComponent<ui::PromotionPanel>(); }
};

}  // namespace

// Sequences 1 to 3 from an empty store: every box earned (the daily one included) is opened, and
// whenever the opening scene is done and when the menus show, the cards counted on screen are
// those in the store.
TEST_F(Economy, EveryBoxIsOpenedAndTheCardsOnScreenAreTheStoresCards) {
  Start(FIRST_DAY);
  bot->sequencesToComplete = 3;
  int openingsChecked = 0;
  bool wasDone = false;
  watch = [&] {
    const bool done = Shown() == "LootBoxOpenScene2" && ui::LootBoxContentController::Instance().AllOpened();
    if (done && !wasDone) {
      ++openingsChecked;
      for (TimeCardSize size : progress::ALL_TIME_CARD_SIZES)
        EXPECT_EQ(ui::LootSceneTimeCardsBehaviour::Instance().For(size)->ShownCount(), Cards(size))
            << "opening " << openingsChecked << ", size " << static_cast<int>(size);
    }
    wasDone = done;
  };
  ASSERT_TRUE(RunToTheEnd()) << "stuck in " << Shown();
  watch = nullptr;
  for (int n : {1, 2, 3}) EXPECT_TRUE(PuzzlePlayerStats::sequenceCompleted.IsActivated(n)) << n;
  EXPECT_EQ(openingsChecked, 4) << "the daily reward's and each sequence's";
  EXPECT_EQ(BoxesLeft(), 0) << "no box is left unopened";
  EXPECT_GE(PuzzlePlayerStats::normalChestCount.GetTotal() + PuzzlePlayerStats::cheapChestCount.GetTotal(), 4);

  // The menu the bot stopped on counts the same cards.
  ui::MenuTimeCardsController* counters = Shown() == "ModeSelectScene"
                                              ? ui::ModeSelectScene::Instance().timeCardsController
                                              : ui::LevelSelectScene::Instance().timeCardsController;
  for (TimeCardSize size : progress::ALL_TIME_CARD_SIZES) EXPECT_EQ(counters->Counter(size)->ShownCount(), Cards(size));
}

// The first day's reward is taken doubled after the promotion; on the next day the game opens on
// the second day's reward, again doubled once; the day after a missed one starts over.
TEST_F(Economy, TheDailyRewardIsTakenEveryDayDoubledAfterThePanel) {
  Start(FIRST_DAY);
  bot->sequencesToComplete = 1;
  ASSERT_TRUE(RunToTheEnd()) << "stuck in " << Shown();
  EXPECT_EQ(Promotion().Shows(), 2) << "the daily reward's and sequence 1's";
  const int afterFirstDay = PuzzlePlayerStats::normalChestCount.GetTotal();
  EXPECT_GE(afterFirstDay, 2) << "day 1, doubled";
  const engine::DateTime taken = PuzzlePlayerStats::lastReceivedDailyReward.Get();
  EXPECT_TRUE(taken > FIRST_DAY && taken < FIRST_DAY.AddSeconds(30)) << taken.ToString() << ": taken after the splash";

  struct Day {
    double hours;  // after the first start
    int boxes;     // silver boxes the day gives, doubled
  } days[] = {{25, 2}, {49.5, 4}, {100, 2}};
  for (const Day& d : days) {
    SCOPED_TRACE("start at hour " + std::to_string(d.hours));
    const int before = PuzzlePlayerStats::normalChestCount.GetTotal();
    Start(FIRST_DAY.AddSeconds(static_cast<int64_t>(d.hours * 3600)));
    bot->sequencesToComplete = 1;  // already done: the bot leaves at the menu
    ASSERT_TRUE(RunToTheEnd(120)) << "stuck in " << Shown();
    EXPECT_EQ(PuzzlePlayerStats::normalChestCount.GetTotal() - before, d.boxes);
    EXPECT_EQ(Promotion().Shows(), 1);
    EXPECT_EQ(BoxesLeft(), 0);
  }
}

// A failed sequence whose reward is not cooling down offers the consolation box: after the panel
// one wood box is opened, and the sequence can be played again and won.
TEST_F(Economy, AFailedSequenceGivesTheConsolationBoxAfterThePanel) {
  PastTheTutorial();
  Start(FIRST_DAY);
  bot->sequencesToComplete = 2;
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelFailedScene"; }, 60)) << "stuck in " << Shown();
  const int shows = Promotion().Shows();
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LootBoxOpenScene2"; }, 15)) << "stuck in " << Shown();
  EXPECT_EQ(Promotion().Shows(), shows + 1);
  EXPECT_EQ(PuzzlePlayerStats::cheapChestCount.GetTotal(), 1) << "the consolation box";
  ASSERT_TRUE(RunToTheEnd(600)) << "stuck in " << Shown();
  EXPECT_TRUE(PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
  EXPECT_EQ(BoxesLeft(), 0);
}

// When the clock runs low the bot spends its largest card on the game screen's button: one card
// fewer, 15 s more on the clock, and the sequence is still won.
TEST_F(Economy, ACardIsSpentWhenTheClockRunsLow) {
  PastTheTutorial();
  Start(FIRST_DAY);
  bot->sequencesToComplete = 2;
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  auto* counter = scene->Root().GetComponentInChildren<game::TimeCounter>();
  ASSERT_TRUE(RunUntil([&] { return counter->counter() && counter->counter()->GetValue() < 3.5f; }, 60));
  const int large = Cards(TimeCardSize::LARGE);
  ASSERT_GE(large, 1);
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return Cards(TimeCardSize::LARGE) < large; }, 1)) << "no card spent";
  EXPECT_FLOAT_EQ(game::GameController::Instance().GetCurrentSequence()->BonusTime(), 15);
  ASSERT_TRUE(RunToTheEnd(600)) << "stuck in " << Shown();
  EXPECT_TRUE(PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
}

// With adverts switched off no advert button is ever offered: the daily reward is taken plainly
// and every completion's boxes are opened as they are.
TEST_F(Economy, WithoutAdvertsNoAdvertIsOffered) {
  app::Options options;
  options.noAdverts = true;
  engine::LogCapture log;
  Start(FIRST_DAY, options);
  bot->sequencesToComplete = 2;
  bool offered = false;
  watch = [&] {
    engine::Node* shown = scene->Root().FindDeep(Shown());
    if (!shown) return;
    std::vector<engine::Button*> buttons;
    shown->GetComponentsInChildren(buttons);
    for (engine::Button* b : buttons)
      if ((b->node().Name() == "DoubleButton" || b->node().Name() == "AdButton") && b->node().ActiveInHierarchy())
        offered = true;
  };
  ASSERT_TRUE(RunToTheEnd()) << "stuck in " << Shown();
  EXPECT_FALSE(offered);
  EXPECT_EQ(Promotion().Shows(), 0);
  EXPECT_EQ(PuzzlePlayerStats::normalChestCount.GetTotal() + PuzzlePlayerStats::cheapChestCount.GetTotal(), 3)
      << "the daily box and one per sequence, none doubled";
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Adverts are switched off"));
}
