// Survival and practice played whole through the real input path: the bot starts each from its
// card on the mode menu, and the records it leaves are stored and shown on the cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/ModePlans.h"
#include "engine/Platform.h"
#include "engine/UiText.h"
#include "services/Analytics.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;

namespace {

// The game from an empty store, with today's daily reward taken already so that the boxes counted
// here are the runs' own.
struct ModePlans : apptest::PlayedGame {
  ModePlans() : PlayedGame(Later{}) {
    apptest::GameStart start;
    start.seed = 5;
    start.dailyRewardTaken = true;
    Start(start);
  }
  // Frames as the program runs them until the bot quits or `seconds` of game time have passed.
  bool PlayUntilQuit(double seconds) {
    return RunUntil([] { return engine::Device::QuitRequested(); }, seconds);
  }
  std::string CardRecord(const char* card) const {
    engine::Node* node = scene->Root().FindDeep(card);
    engine::Node* record = node ? node->FindDeep("Record") : nullptr;
    return record ? record->GetComponent<engine::UiText>()->text : "(no record label)";
  }
  int Shows(const std::string& sceneName) const {
    int n = 0;
    for (const auto& e : services::Analytics::Recent()) n += e.name == "scene.show" && e.values.at("name") == sceneName;
    return n;
  }
};

TEST_F(ModePlans, ASurvivalRunOfThreePicturesEndsWhenItsClockRunsOutAndKeepsItsBestRun) {
  services::Analytics::Clear();
  bot->plan = devtools::MakeModePlan("survival", 3);
  ASSERT_TRUE(PlayUntilQuit(400)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.survival.best.score"), 3);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count.total"), 2)
      << "three pictures earn one wood box, doubled by the bot after the promotion panel";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count"), 0) << "and the bot opened both";
  EXPECT_EQ(Shows("LevelCompletedScene"), 1);
  EXPECT_EQ(CardRecord("SurvivalModeCard"), "BEST RUN: 3");
  engine::Node* completed = scene->Root().FindDeep("LevelCompletedScene");
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->FindDeep("RunLine")->GetComponent<engine::UiText>()->text, "PICTURES SOLVED: 3")
      << "the completed scene says what the run solved, not that a sequence was completed";
  EXPECT_FALSE(completed->FindDeep("Heading")->Find("Line")->ActiveSelf());
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.practice.pictures.solved"));
}

TEST_F(ModePlans, PracticeIsStartedFromItsCardForEverySolveAndCountsThemAll) {
  prefs.SetInt("zirozoplayer.practice.pictures.solved", 5);
  bot->plan = devtools::MakeModePlan("practice", 3);
  ASSERT_TRUE(PlayUntilQuit(300)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 8);
  EXPECT_EQ(CardRecord("PracticeModeCard"), "PICTURES SOLVED: 8");
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.survival.best.score"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1")) << "no sequence was played";
}

}  // namespace
