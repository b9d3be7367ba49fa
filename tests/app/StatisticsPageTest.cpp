// The statistics page as a player reaches it: from the mode menu by mouse and by keyboard, empty
// with an invitation until the first solve, then each mode's records and the two charts of the
// last solves, all read from the store; and back again by its button or Escape.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "devtools/ModePlans.h"
#include "engine/Platform.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiText.h"
#include "progress/SolveRecords.h"
#include "tests/app/PlayedGame.h"
#include "ui/stats/StatisticsScene.h"

using namespace mavrel;
using engine::Key;

namespace {

struct StatisticsPage : apptest::PlayedGame {
  StatisticsPage() : PlayedGame(Later{}) {}
  void StartOn(const engine::DateTime& now) {
    apptest::GameStart start;
    start.now = now;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = true;
    Start(start);
  }
  ui::StatisticsScene& Page() { return *scene->Root().FindDeep("StatisticsScene")->GetComponent<ui::StatisticsScene>(); }
  std::string Row(int row, const char* label) {
    engine::Node* n = Find("StatisticsScene", "Row" + std::to_string(row) + "/" + label);
    return n ? n->GetComponent<engine::UiText>()->text : "(none)";
  }
  bool Active(const char* path) {
    engine::Node* n = Find("StatisticsScene", path);
    return n && n->ActiveInHierarchy();
  }
  engine::UiFocus& Focus() { return *scene->Root().FindDeep("KeyboardFocus")->GetComponent<engine::UiFocus>(); }
  bool TabTo(const std::string& name) {
    for (int i = 0; i < 16; ++i) {
      PressKey(Key::Tab);
      engine::Button* b = Focus().Focused();
      if (b && b->node().Name() == name) return true;
    }
    return false;
  }
};

}  // namespace

TEST_F(StatisticsPage, AnEmptyStoreShowsAnInvitationWhosePlayButtonLeadsToTheFirstGame) {
  StartOn({2026, 12, 29, 9, 0, 0});
  ToModeMenu();
  Tap("ModeSelectScene", "StatisticsButton");
  ASSERT_TRUE(Settle("StatisticsScene")) << Shown();
  EXPECT_TRUE(Active("Empty"));
  EXPECT_FALSE(Active("Figures"));
  EXPECT_TRUE(Page().Figures().Empty());
  Tap("StatisticsScene", "PlayButton");
  EXPECT_TRUE(Settle("LevelSelectScene")) << Shown();
}

TEST_F(StatisticsPage, ShowsEachModesRecordsAndChartsTheLastSolvesFromTheStore) {
  StartOn({2026, 12, 29, 9, 0, 0});
  bot->plan = devtools::MakeModePlan("daily", 2);
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 200)) << Shown();
  bot->plan = devtools::MakeModePlan("practice", 1);
  engine::Device::ClearQuit();
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 200)) << Shown();
  engine::Device::ClearQuit();
  const std::vector<progress::SolveRecord> recent = progress::SolveRecords::Recent();
  ASSERT_EQ(recent.size(), 3u) << "two daily plays and a practice picture";

  // A new start reads it all back from the store; the keyboard reaches the page.
  Stop();
  StartOn({2026, 12, 29, 21, 0, 0});
  ToModeMenu();
  ASSERT_TRUE(TabTo("StatisticsButton"));
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("StatisticsScene")) << Shown();
  EXPECT_FALSE(Active("Empty"));
  EXPECT_TRUE(Active("Figures"));
  EXPECT_EQ(Row(5, "Title"), "DAILY PUZZLE");
  EXPECT_EQ(Row(5, "Record"), "STREAK: 1 · BEST: 1");
  EXPECT_EQ(Row(5, "Solved"), "2") << "the scored play and its replay";
  EXPECT_EQ(Row(5, "Perfect"), "2") << "the bot plays shortest solutions";
  EXPECT_EQ(Row(4, "Title"), "PRACTICE");
  EXPECT_EQ(Row(4, "Solved"), "1");
  EXPECT_EQ(Row(1, "Solved"), "0");
  EXPECT_EQ(Row(1, "Time"), "0:00");
  const ui::StatisticsFigures& shown = Page().Figures();
  ASSERT_EQ(shown.solveSeconds.size(), 3u);
  for (size_t i = 0; i < recent.size(); ++i) EXPECT_FLOAT_EQ(shown.solveSeconds[i], recent[i].seconds);
  EXPECT_EQ(shown.movesOverBest, (std::vector<float>{0, 0, 0}));
  EXPECT_FALSE(Active("Figures/TimesChart/Note"));
  EXPECT_EQ(Page().timesChart->BarRects().size(), 3u);

  PressBack();
  EXPECT_TRUE(Settle("ModeSelectScene")) << Shown();
}

TEST_F(StatisticsPage, TheChartsKeepTheLastFiftySolvesOnAScaleRoundedUpFromTheirGreatest) {
  StartOn({2026, 12, 29, 9, 0, 0});
  ToModeMenu();
  Tap("ModeSelectScene", "StatisticsButton");
  ASSERT_TRUE(Settle("StatisticsScene")) << Shown();
  ui::StatisticsFigures figures = Page().Figures();
  for (int i = 0; i < 60; ++i) figures.solveSeconds.push_back(static_cast<float>(i * 2));  // 0 s to 118 s
  figures.movesOverBest = {0, 3, -2, std::numeric_limits<float>::quiet_NaN(), 5};
  Page().Show(figures);
  Frames(2);
  ui::StatisticsChart& times = *Page().timesChart;
  ui::StatisticsChart& moves = *Page().movesChart;
  ASSERT_EQ(times.Values().size(), 50u);
  EXPECT_EQ(times.Values().front(), 20) << "the oldest ten are left out";
  EXPECT_EQ(times.ScaleTop(), 120) << "118 s rounded up to half minutes";
  EXPECT_EQ(moves.Values(), (std::vector<float>{0, 3, 0, 0, 5})) << "what cannot be a count reads as 0";
  EXPECT_EQ(moves.ScaleTop(), 6);
  const std::vector<engine::Rect> bars = times.BarRects();
  for (size_t i = 1; i < bars.size(); ++i) {
    EXPECT_GT(bars[i].x, bars[i - 1].x + bars[i - 1].w) << "bars side by side, oldest at the left";
    EXPECT_GT(bars[i].h, bars[i - 1].h);
  }
  EXPECT_NEAR(bars.back().h / bars.front().h, 118.0f / 20.0f, 1e-3f);
  EXPECT_FALSE(Active("Figures/TimesChart/Note"));
  EXPECT_TRUE(Active("Figures")) << "charted solves are something to show";
}
