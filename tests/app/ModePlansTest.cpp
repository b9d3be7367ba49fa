// Survival and practice played whole through the real input path: the bot starts each from its
// card on the mode menu, and the records it leaves are stored and shown on the cards.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "devtools/ModePlans.h"
#include "game/GameController.h"
#include "model/HintSolver.h"
#include "ui/tutorial/PracticeHintController.h"
#include "engine/Platform.h"
#include "engine/ui/UiText.h"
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
  EXPECT_EQ(Shows("LevelSelectScene"), 0) << "the run ends back on the mode menu it was started from";
  EXPECT_EQ(CardRecord("SurvivalModeCard"), "BEST RUN: 3");
  engine::Node* completed = scene->Root().FindDeep("LevelCompletedScene");
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->FindDeep("RunLine")->GetComponent<engine::UiText>()->text, "PICTURES SOLVED: 3")
      << "the completed scene says what the run solved, not that a sequence was completed";
  EXPECT_FALSE(completed->FindDeep("Heading")->Find("Line")->ActiveSelf());
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.practice.pictures.solved"));
}

// A survival run's result shows only what it earned: a run too short for a box has nothing to
// claim, and a new best run says so beside the best it beat.
TEST_F(ModePlans, ASurvivalResultShowsOnlyWhatTheRunEarned) {
  struct Case {
    int pictures, bestBefore;
    const char* title;
    const char* bestLine;
    bool box;
  };
  const Case cases[] = {
      {2, 0, "NEW BEST RUN!", "PREVIOUS BEST: 0", false},
      {2, 5, "TIME'S UP!", "BEST RUN: 5", false},
      {3, 5, "WELL DONE!", "BEST RUN: 5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pictures) + " pictures after a best of " + std::to_string(c.bestBefore));
    Stop();
    prefs.DeleteAll();
    prefs.SetInt("zirozoplayer.survival.best.score", c.bestBefore);
    apptest::GameStart start;
    start.seed = 5;
    start.dailyRewardTaken = true;
    start.options.noAdverts = true;
    Start(start);
    bot->plan = devtools::MakeModePlan("survival", c.pictures);
    ASSERT_TRUE(Settle("LevelCompletedScene", 300)) << "stuck in " << Shown();
    bot->SetEnabled(false);
    Seconds(1);
    engine::Node* completed = scene->Root().FindDeep("LevelCompletedScene");
    const auto text = [completed](const char* name) { return completed->FindDeep(name)->GetComponent<engine::UiText>()->text; };
    const auto shown = [this](const char* path) {
      engine::Node* n = Find("LevelCompletedScene", path);
      return n && n->ActiveInHierarchy() && n->transform().localScale.x > 0;
    };
    EXPECT_EQ(text("ChallengeTitle"), c.title);
    EXPECT_EQ(text("RunLine"), "PICTURES SOLVED: " + std::to_string(c.pictures));
    EXPECT_EQ(text("RunBestLine"), c.bestLine);
    EXPECT_FALSE(completed->FindDeep("Heading")->Find("Title")->ActiveSelf()) << "no WELL DONE! for every run";
    EXPECT_EQ(shown("CenterSlot/Lid"), c.box);
    EXPECT_EQ(shown("ClaimButton"), c.box);
    EXPECT_EQ(shown("BackToMenuButton"), !c.box);
    EXPECT_EQ(shown("NothingEarned"), !c.box);
    EXPECT_FALSE(shown("DoubleButton"));
    EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count.total"), c.box ? 1 : 0) << "what is shown is what is credited";
    bot->SetEnabled(true);
    ASSERT_TRUE(PlayUntilQuit(60)) << "stuck in " << Shown();
    EXPECT_EQ(Shown(), "ModeSelectScene");
  }
}

TEST_F(ModePlans, PracticeIsStartedFromItsCardForEverySolveAndCountsThemAll) {
  services::Analytics::Clear();
  prefs.SetInt("zirozoplayer.practice.pictures.solved", 5);
  bot->plan = devtools::MakeModePlan("practice", 3);
  ASSERT_TRUE(PlayUntilQuit(300)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 8);
  EXPECT_EQ(CardRecord("PracticeModeCard"), "PICTURES SOLVED: 8");
  EXPECT_EQ(Shows("LevelSelectScene"), 0) << "each solve ends back on the mode menu";
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.survival.best.score"));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1")) << "no sequence was played";
}

}  // namespace

// The practice plan takes the gallery, and on every board follows a hint's finger, undoes that
// move and redoes it by the buttons under the board, through the real input path.
TEST_F(ModePlans, PracticeFollowsAHintThenUndoesAndRedoesItOnEveryBoard) {
  bot->plan = devtools::MakeModePlan("practice", 2);
  int hintsShown = 0, undoneSeen = 0, redoneSeen = 0;
  size_t undoneBefore = 0;
  std::vector<int> hintedBoard;
  const ui::PracticeHintController* hints = nullptr;
  watch = [&] {
    if (!hints) {
      engine::Node* n = scene->Root().FindDeep("PracticeHint");
      hints = n ? n->GetComponent<ui::PracticeHintController>() : nullptr;
    }
    // The answer comes in real time on the hint's thread; headless frames must leave it some.
    if (hints && hints->Waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (hints && hints->LastShown() && hints->LastShown()->kind == model::Hint::Kind::MOVE &&
        hints->LastShownFor() != hintedBoard) {
      ++hintsShown;
      hintedBoard = hints->LastShownFor();
    }
    if (!game::GameController::IsInstantiated() || game::GameController::Instance().PlayedMoves().empty()) return;
    const size_t undone = game::GameController::Instance().PlayedMoves().back().undone.size();
    if (undone > undoneBefore) ++undoneSeen;
    if (undone < undoneBefore) ++redoneSeen;
    undoneBefore = undone;
  };
  ASSERT_TRUE(PlayUntilQuit(300)) << "stuck in " << Shown();
  watch = nullptr;
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 2);
  EXPECT_EQ(hintsShown, 2) << "one hint a board";
  EXPECT_EQ(undoneSeen, 2) << "one undo a board";
  EXPECT_EQ(redoneSeen, 2) << "one redo a board";
  EXPECT_EQ(Shows("PracticeSelectScene"), 2) << "each practice starts from the gallery";
}
