// The tutorial mode on the game-flow fixture: every scripted step takes its one move and puts the
// board back on any other, the hints play in their order and come back after 4 idle seconds, the
// fourth stage's button, time cards and clock, and the finish with its box, marks and unlock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "core/TimeCardMessages.h"
#include "game/TutorialAnimationController.h"
#include "game/TutorialGameMode.h"
#include "input/TouchListener.h"
#include "progress/TimeCards.h"
#include "tests/support/CrashInjection.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using fixtures::Trace;
using progress::LootBoxType;
using progress::TimeCardSize;
using PPS = progress::PuzzlePlayerStats;
using M = TutorialGameMode;

namespace {

std::string Text(const model::Grid& grid) {
  std::string out;
  for (int t : grid.TypeNumbers()) out += (out.empty() ? "" : ",") + std::to_string(t);
  return out;
}

model::Grid Board(const std::string& tiles) {
  model::Grid g(4);
  g.Initialize(std::make_shared<const model::LevelDefinition>(3, tiles));
  return g;
}

// Every move of a 4 by 4 board: each row and column by 1, 2 or 3 places.
std::vector<model::BoardMove> AllMoves() {
  std::vector<model::BoardMove> moves;
  for (bool column : {false, true})
    for (int index = 0; index < 4; ++index)
      for (int steps = 1; steps < 4; ++steps) moves.push_back({column, index, steps});
  return moves;
}

// The game-flow fixture with the hints' controller: each clip logs "<clip> <hint>" when it starts
// forwards; the veils, the tutorial's layer and the board's drag controller are plain nodes.
class Tutorial : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    engine::Node& holder = scene->Root().Find("GameController")->AddChild("TutorialHints");
    hints = &holder.AddComponent<TutorialAnimationController>();
    struct Clip {
      engine::Animator* TutorialAnimationController::*field;
      const char* hint;
      const char* clip;
    } clips[] = {
        {&TutorialAnimationController::tutorial1_1Animation, "1", M::TUTORIAL1_CLIP},
        {&TutorialAnimationController::tutorial2_1Animation, "2_1", M::TUTORIAL2_1_CLIP},
        {&TutorialAnimationController::tutorial2_2Animation, "2_2", M::TUTORIAL2_2_CLIP},
        {&TutorialAnimationController::tutorial3_1Animation, "3_1", M::TUTORIAL3_1_CLIP},
        {&TutorialAnimationController::tutorial3_2Animation, "3_2", M::TUTORIAL3_2_CLIP},
        {&TutorialAnimationController::tutorial3_3Animation, "3_3", M::TUTORIAL3_3_CLIP},
        {&TutorialAnimationController::tutorial3_4Animation, "3_4", M::TUTORIAL3_4_CLIP},
        {&TutorialAnimationController::holdCorrectAnswerPointer, "pointer", M::HOLD_POINTER_CLIP},
        {&TutorialAnimationController::holdCorrectAnswerText, "text", M::HOLD_TEXT_CLIP},
        {&TutorialAnimationController::releaseCorrectAnswerText, "release", M::RELEASE_TEXT_CLIP},
        {&TutorialAnimationController::tutorial4_4Animation, "+5", M::PLUS_5_CLIP},
        {&TutorialAnimationController::tutorial4_5Animation, "+10", M::PLUS_5_CLIP},
        {&TutorialAnimationController::tutorial4_6Animation, "+15", M::PLUS_5_CLIP},
    };
    for (const Clip& c : clips) {
      auto& animator = holder.AddChild(c.hint).AddComponent<engine::Animator>();
      engine::AnimationClip clip{c.clip, 1.0f, false, "", {}, {}};
      const std::string line = std::string(c.clip) + " " + c.hint;
      clip.events.push_back({0, [this, line] { played.push_back(line); }});
      animator.AddState(std::move(clip));
      hints->*c.field = &animator;
    }
    hints->tutorial4_1Filler = &holder.AddChild("HoldVeil");
    hints->tutorial4_3Filler = &holder.AddChild("CardsVeil");
    hints->touchDetectorFiller = &holder.AddChild("Layer");
    hints->moveController = &holder.AddChild("Drags").AddComponent<input::TouchListener>();
  }

  // What the sequence card does for sequence 1; the board is then ready to play.
  std::shared_ptr<TutorialGameMode> Start() {
    mode = std::make_shared<TutorialGameMode>();
    mode->InitGameMode(model::SequenceLoader::FindSequence(1));
    mode->CreateNew();
    controller->StartMode(mode);
    controller->LevelDisplayed();
    controller->Broadcast<StartGameMessage>();
    board_ = Board(mode->GetState().shuffle);
    return mode;
  }

  // A completed drag of `move` on the board as it stands; whether the board was put back.
  bool Drag(model::BoardMove move) {
    model::Grid before = board_.Clone();
    const model::CommittedMove committed{move, board_.MoveChangesPicture(move)};
    board_.Apply(move);
    scenes.calls.clear();
    controller->GridUpdated(board_, before, committed);
    for (const std::string& call : scenes.calls) {
      if (call.rfind("OverwriteShuffledBoard ", 0) != 0) continue;
      board_ = Board(call.substr(23));
      return true;
    }
    return false;
  }

  // The board's completion of a solved stage: level completed, the final animation, picture completed;
  // the next stage's board arrives ready to play.
  void Solved() {
    controller->Broadcast<LevelCompletedMessage>();
    controller->Broadcast<PictureCompletedMessage>();
    if (mode->Stage() <= 3) {
      controller->Broadcast<StartGameMessage>();
      board_ = Board(mode->GetState().shuffle);
    }
  }

  // What a time-card button does: the mode hears of the card, the clock takes its seconds.
  void SpendCard(TimeCardSize size) {
    controller->UseTimeCard(size);
    controller->Broadcast<ActivateTimeBonusMessage>(progress::TimeCards::GetTimeBonus(size));
  }

  // Stages 1 to 3 by their scripted moves.
  void PlayScriptedStages() {
    for (TutorialState* state : {&mode->state1, &mode->state2, &mode->state3}) {
      for (const auto& step : state->steps) ASSERT_FALSE(Drag(*step->TaughtMove()));
      Solved();
    }
  }

  // The fourth stage up to free play: hold and let go of the button, then three cards.
  void TeachButtonAndCards() {
    controller->CorrectImageShown(true);
    controller->CorrectImageShown(false);
    for (TimeCardSize size : {TimeCardSize::SMALL, TimeCardSize::MEDIUM, TimeCardSize::LARGE}) SpendCard(size);
  }

  bool DragsAccepted() const { return hints->moveController->acceptsTouchEvents; }

  TutorialAnimationController* hints = nullptr;
  std::shared_ptr<TutorialGameMode> mode;
  Trace played;
  model::Grid board_{4};
};

}  // namespace

TEST_F(Tutorial, StartsWithTheFirstStageOfPictureThreeOnAnEndlessClock) {
  scenes.calls.clear();
  Start();
  EXPECT_EQ(controller->GetModeType(), GameModeType::TUTORIAL);
  EXPECT_EQ(board->built, (Trace{"3-1"}));
  EXPECT_EQ(Text(Board(M::tutorialShuffle1)), "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0");
  EXPECT_EQ(mode->GetCurrentLevel().level->ListTiles(), Board(M::tutorialPicture).TypeNumbers());
  EXPECT_EQ(mode->GetSelectedSequence()->sequenceNumber, 1);
  EXPECT_TRUE(mode->GetSelectedSequence()->lootDownGrade);
  EXPECT_EQ(clockText->text, "--");
  EXPECT_EQ(scenes.calls, (Trace{"EnableTimeCardButtons 1", "EnableTimeCardButtons 0", "ActivateShapeCounter 0",
                                 "EnableTimeCardButtons 1"}));
  EXPECT_TRUE(hints->touchDetectorFiller->ActiveSelf()) << "the layer shows with the game scene";
  EXPECT_FALSE(hints->tutorial4_1Filler->ActiveSelf());
  EXPECT_FALSE(hints->tutorial4_3Filler->ActiveSelf());
  EXPECT_EQ(played, (Trace{"tutorial1_animation 1"}));
}

// Every scripted step: its taught move goes on, and each of the other 23 moves puts the board back
// to the step's start and shows the step's hint again, but for a tile along the way of a move of two
// (either way round), which is kept.
TEST_F(Tutorial, EveryScriptedStepTakesOnlyItsMoveAndPutsTheBoardBackOnAnyOther) {
  Start();
  int keptOnTheWay = 0;
  for (int stage = 0; stage < 3; ++stage) {
    TutorialState& state = mode->GetState();
    for (size_t s = 0; s < state.steps.size(); ++s) {
      SCOPED_TRACE("stage " + std::to_string(stage + 1) + ", step " + std::to_string(s + 1));
      const TutorialStep& step = *state.steps[s];
      const model::BoardMove taught = *step.TaughtMove();
      for (const model::BoardMove& move : AllMoves()) {
        if (move.Normalized(4) == taught.Normalized(4)) continue;
        played.clear();
        if (std::abs(taught.SignedSteps(4)) == 2 && move.column == taught.column && move.index == taught.index &&
            move.Places(4) != 2) {
          ASSERT_FALSE(Drag(move)) << move.ToString(4) << " is on the way";
          EXPECT_TRUE(played.empty()) << move.ToString(4);
          ++keptOnTheWay;
          ASSERT_TRUE(Drag(move.Inverse(4))) << "back at the start is not on the way";
          EXPECT_EQ(Text(board_), step.start);
          played.clear();
          continue;
        }
        ASSERT_TRUE(Drag(move)) << move.ToString(4);
        EXPECT_EQ(Text(board_), step.start) << move.ToString(4);
        EXPECT_EQ(played.size(), 1u) << move.ToString(4) << ": the hint again";
        EXPECT_EQ(state.step, static_cast<int>(s));
      }
      EXPECT_FALSE(Drag(taught)) << taught.ToString(4);
      EXPECT_EQ(Text(board_), step.target);
    }
    EXPECT_EQ(state.step, static_cast<int>(state.steps.size()));
    Solved();
  }
  EXPECT_EQ(keptOnTheWay, 2) << "row 2 one place either way, in the second stage's second step";
  EXPECT_EQ(mode->Stage(), 3);
}

// The moves the stages teach, and the order of the hints: each step's finger, the one before
// finished at once, and the last of a stage finished when the stage is solved.
TEST_F(Tutorial, TheStagesTeachTheirMovesWithTheirHintsInOrder) {
  Start();
  struct Taught {
    TutorialState* state;
    std::vector<std::string> moves;
  } taught[] = {{&mode->state1, {"row 2 -1"}},
                {&mode->state2, {"column 3 -1", "row 2 +2"}},
                {&mode->state3, {"column 3 -1", "row 2 +1", "column 3 +1", "row 2 -1"}}};
  for (const Taught& t : taught) {
    ASSERT_EQ(t.state->steps.size(), t.moves.size());
    for (size_t i = 0; i < t.moves.size(); ++i) EXPECT_EQ(t.state->steps[i]->TaughtMove()->ToString(4), t.moves[i]);
  }
  PlayScriptedStages();
  EXPECT_EQ(played, (Trace{"tutorial1_animation 1", "tutorial2_1animation 2_1", "tutorial2_2animation 2_2",
                           "tutorial3_1animation 3_1", "tutorial3_2animation 3_2", "tutorial3_3animation 3_3",
                           "tutorial3_4animation 3_4", "displayHoldPointer pointer", "displayHoldText text"}));
  for (engine::Animator* done : {hints->tutorial1_1Animation, hints->tutorial2_1Animation, hints->tutorial2_2Animation,
                                 hints->tutorial3_1Animation, hints->tutorial3_2Animation, hints->tutorial3_3Animation,
                                 hints->tutorial3_4Animation})
    EXPECT_FLOAT_EQ(done->StateSpeed(done->CurrentState()), M::SPEED_UP) << done->node().Name();
  EXPECT_EQ(board->built, (Trace{"3-1", "3-1", "3-1", "3-1"})) << "each stage slides in the same picture";
}

TEST_F(Tutorial, AHintNotFollowedComesBackAfterFourSecondsInTheFirstThreeStagesOnly) {
  Start();
  Frames(3.9);
  EXPECT_EQ(played.size(), 1u);
  Frames(0.2);
  EXPECT_EQ(played, (Trace{"tutorial1_animation 1", "tutorial1_animation 1"}));
  Frames(4.1);
  EXPECT_EQ(played.size(), 3u) << "and again four seconds later";
  PlayScriptedStages();
  played.clear();
  Frames(10);
  EXPECT_TRUE(played.empty()) << "the fourth stage's hints stay without coming back";
}

// Hold the button (the pointer and its text), let go (the release text), then three cards of any
// sizes on a stopped clock of 5 seconds, none taken from the stock; then the clock runs and drags
// are taken again.
TEST_F(Tutorial, TheFourthStageTeachesTheButtonThenTheCardsThenTheClock) {
  Start();
  PlayScriptedStages();
  EXPECT_TRUE(hints->tutorial4_1Filler->ActiveSelf());
  EXPECT_FALSE(DragsAccepted());

  played.clear();
  controller->CorrectImageShown(false);  // let go before the picture showed: the same hint again
  EXPECT_EQ(played, (Trace{"displayHoldPointer pointer", "displayHoldText text"}));
  controller->CorrectImageShown(true);
  EXPECT_EQ(mode->state4.step, 1);
  EXPECT_FLOAT_EQ(hints->holdCorrectAnswerPointer->StateSpeed(M::HOLD_POINTER_CLIP), -1) << "the pointer hides";
  controller->CorrectImageShown(true);  // shown again while held: nothing moves on
  EXPECT_EQ(mode->state4.step, 1);

  recorder->trace.clear();
  played.clear();
  const int smallCards = PPS::GetTimeCardCount(TimeCardSize::SMALL).Get();
  controller->CorrectImageShown(false);
  EXPECT_EQ(mode->state4.step, 2);
  EXPECT_EQ(recorder->trace, (Trace{"Pause"}));
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), 5);
  EXPECT_FALSE(hints->tutorial4_1Filler->ActiveSelf());
  EXPECT_TRUE(hints->tutorial4_3Filler->ActiveSelf());
  EXPECT_EQ(played, (Trace{"tutorial_plus_5 +5"}));
  Frames(2);
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), 5) << "the clock stands still";

  for (TimeCardSize size : {TimeCardSize::SMALL, TimeCardSize::SMALL, TimeCardSize::LARGE}) SpendCard(size);
  EXPECT_EQ(mode->state4.step, 5);
  EXPECT_EQ(played, (Trace{"tutorial_plus_5 +5", "tutorial_plus_5 +10", "tutorial_plus_5 +15"}));
  EXPECT_EQ(PPS::GetTimeCardCount(TimeCardSize::SMALL).Get(), smallCards) << "no card is taken from the stock";
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), 30);
  EXPECT_FALSE(hints->tutorial4_3Filler->ActiveSelf());
  EXPECT_TRUE(DragsAccepted());
  EXPECT_EQ(recorder->trace.back(), "Resume");
  EXPECT_TRUE(mode->InFreePlay());
  Frames(1);
  EXPECT_LT(mode->GetSelectedSequence()->GetTime(), 30) << "the clock runs";
  EXPECT_FALSE(Drag({false, 0, 1})) << "free play: any move is allowed";
}

TEST_F(Tutorial, TheClocksWarningZoneInFreePlayGoesBackToTheCards) {
  Start();
  PlayScriptedStages();
  controller->CorrectImageShown(true);
  controller->CorrectImageShown(false);
  for (int i = 0; i < 3; ++i) SpendCard(TimeCardSize::SMALL);  // 5 + 15 seconds
  ASSERT_FALSE(Drag({true, 3, 1}));
  scenes.calls.clear();
  recorder->trace.clear();
  played.clear();
  Frames(15);  // into the last 5 seconds
  EXPECT_EQ(mode->state4.step, 2);
  EXPECT_EQ(scenes.calls, (Trace{"OverwriteShuffledBoard " + std::string(M::tutorialShuffle4)}));
  EXPECT_EQ(recorder->trace, (Trace{"Pause"}));
  EXPECT_EQ(played, (Trace{"tutorial_plus_5 +5"}));
  EXPECT_FALSE(DragsAccepted());
  EXPECT_TRUE(hints->tutorial4_3Filler->ActiveSelf());
  const float left = mode->GetSelectedSequence()->GetTime();
  Frames(3);
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), left);
  EXPECT_GT(left, 0);
}

// Shown again after the pause menu, the game scene takes drags again; the tutorial refuses them again
// while its hint does.
TEST_F(Tutorial, ThePauseMenuDoesNotLetDragsThroughWhileAHintRefusesThem) {
  Start();
  PlayScriptedStages();
  hints->moveController->acceptsTouchEvents = true;  // what the game scene does when shown again
  controller->LevelDisplayed();
  EXPECT_FALSE(DragsAccepted());
}

// Finished: sequence 1 completed, sequence 2 unlocked and announced, the achievement, a wood box
// and the six-hour cool-down; again within six hours no box.
TEST_F(Tutorial, FinishingCompletesTheFirstSequenceUnlocksTheSecondAndGivesAWoodBoxOncePerCoolDown) {
  const int cheapBefore = PPS::cheapChestCount.Get();
  Start();
  PlayScriptedStages();
  TeachButtonAndCards();
  recorder->trace.clear();
  ASSERT_FALSE(Drag({true, 3, -1}));
  ASSERT_FALSE(Drag({false, 2, 2}));
  Solved();
  EXPECT_EQ(recorder->trace, (Trace{"UnlockSequence 2", "SequenceCompleted 1"}));
  EXPECT_EQ(platform.Achievements(), (Trace{"PASS_TUTORIAL"}));
  EXPECT_TRUE(PPS::sequenceCompleted.IsActivated(1));
  EXPECT_TRUE(PPS::sequenceUnlockState.IsActivated(2));
  EXPECT_EQ(scorePanel->boxes.back(), (std::vector<LootBoxType>{LootBoxType::CHEAP}));
  EXPECT_EQ(PPS::cheapChestCount.Get(), cheapBefore + 1);
  EXPECT_TRUE(prefs.HasKey("zirozoplayer.sequence.reward.cooldown.1"));
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), 30) << "the time the completion reports";
  EXPECT_EQ(scenes.Last(), "RootChangeTo LevelCompletedScene");

  engine::Clock::Set(fixtures::NOON.AddSeconds(3600));
  Start();
  PlayScriptedStages();
  TeachButtonAndCards();
  recorder->trace.clear();
  ASSERT_FALSE(Drag({true, 3, -1}));
  ASSERT_FALSE(Drag({false, 2, 2}));
  Solved();
  EXPECT_EQ(recorder->trace, (Trace{"SequenceCompleted 1"})) << "sequence 2 is unlocked already";
  EXPECT_EQ(scorePanel->boxes.back(), (std::vector<LootBoxType>{LootBoxType::NONE}));
  EXPECT_EQ(PPS::cheapChestCount.Get(), cheapBefore + 1);
}

// A tutorial left in the middle (the pause menu's quit) starts again at its first stage.
TEST_F(Tutorial, ATutorialLeftInTheMiddleStartsAgainAtItsFirstStage) {
  Start();
  PlayScriptedStages();
  controller->QuitLevel();
  played.clear();
  Start();
  EXPECT_EQ(mode->Stage(), 0);
  EXPECT_EQ(played, (Trace{"tutorial1_animation 1"}));
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1"));
}

// The finish's marks, unlock, box and cool-down reach the file together.
TEST_F(Tutorial, TheFinishIsWrittenAllOrNothing) {
  Start();
  PlayScriptedStages();
  TeachButtonAndCards();
  ASSERT_FALSE(Drag({true, 3, -1}));
  testsupport::CrashInjectionReport report =
      testsupport::InjectCrashes([] { PPS::GiveInitialBoosts(); }, [&] { ASSERT_FALSE(Drag({false, 2, 2})); Solved(); });
  testsupport::ExpectAllOrNothing(report);
  for (const char* key : {"zirozoplayer.sequence.completed.1", "zirozoplayer.sequence.unlocked.2",
                          "zirozoplayer.cheap.chest.count", "zirozoplayer.sequence.reward.cooldown.1"}) {
    EXPECT_TRUE(report.after.contains(key)) << key;
    EXPECT_FALSE(report.before.contains(key)) << key;
  }
}

// A move of two tiles made a tile at a time (as the keyboard makes it), either way round; a board left
// part of the way for 4 seconds goes back to the step's start with the hint, whose finger starts there.
TEST_F(Tutorial, AMoveOfTwoTilesMayBeMadeOneTileAtATime) {
  for (int way : {1, -1}) {
    SCOPED_TRACE(way);
    Start();
    ASSERT_FALSE(Drag(*mode->state1.steps[0]->TaughtMove()));
    Solved();
    ASSERT_FALSE(Drag(*mode->state2.steps[0]->TaughtMove()));
    ASSERT_EQ(mode->state2.step, 1);
    played.clear();
    ASSERT_FALSE(Drag({false, 2, way}));
    EXPECT_EQ(mode->state2.step, 1);
    Frames(3.9);
    EXPECT_TRUE(played.empty()) << "the idle time counts from the first tile";
    ASSERT_FALSE(Drag({false, 2, way}));
    EXPECT_EQ(mode->state2.step, 2) << "the second tile completes the step";
    EXPECT_EQ(Text(board_), Text(Board(M::tutorialPicture)));
  }

  Start();
  ASSERT_FALSE(Drag(*mode->state1.steps[0]->TaughtMove()));
  Solved();
  ASSERT_FALSE(Drag(*mode->state2.steps[0]->TaughtMove()));
  ASSERT_FALSE(Drag({false, 2, 1}));
  played.clear();
  scenes.calls.clear();
  Frames(4.1);
  EXPECT_EQ(played, (Trace{"tutorial2_2animation 2_2"}));
  ASSERT_EQ(scenes.calls.size(), 1u);
  EXPECT_EQ(Text(Board(scenes.calls[0].substr(23))), mode->state2.steps[1]->start) << "the board is put back";
}
