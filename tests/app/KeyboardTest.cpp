// The whole game from the keyboard: the focus walks the menus and Enter presses, the board's
// cursor slides lines until a picture is solved, Escape goes back and asks before quitting, and a
// first start plays the tutorial through to the second sequence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/KeyboardCursor.h"
#include "core/Globals.h"
#include "engine/ui/UiFocus.h"
#include "game/TutorialGameMode.h"
#include "model/PlayedMoves.h"
#include "model/Solver.h"
#include "progress/PuzzlePlayerStats.h"
#include "tests/app/PlayedGame.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/menus/ModeSelection.h"
#include "ui/menus/MoveChallengeSelection.h"
#include "ui/menus/SequenceSelection.h"

using namespace mavrel;
using engine::Key;

namespace {

struct Keyboard : apptest::PlayedGame {
  engine::UiFocus& Focus() { return *scene->Root().FindDeep("KeyboardFocus")->GetComponent<engine::UiFocus>(); }
  std::string FocusedName() {
    engine::Button* b = Focus().Focused();
    return b ? b->node().Name() : "";
  }
  // Tab until the button named `name` has the focus; whether it got there.
  bool TabTo(const std::string& name) {
    for (int i = 0; i < 12; ++i) {
      PressKey(Key::Tab);
      if (FocusedName() == name) return true;
    }
    return false;
  }
  board::KeyboardCursor& Cursor() {
    return *board::GridControllerBehaviour::Instance().node().GetComponent<board::KeyboardCursor>();
  }
  // Arrows until the cursor stands on row `row` (or column `column` when `onColumn`).
  void CursorTo(bool onColumn, int index) {
    for (Key k : {Key::Down, Key::Up, Key::Right, Key::Left})
      for (int i = 0; i < 4 && (onColumn ? Cursor().column : Cursor().row) != index; ++i) PressKey(k);
    ASSERT_EQ(onColumn ? Cursor().column : Cursor().row, index);
  }
  // A move played with the cursor: onto its line, then shift+arrow once per tile, each slide
  // landing before the next.
  void Play(const model::BoardMove& move) {
    if (!Cursor().Visible()) PressKey(Key::Up);  // the first arrow only shows the cursor
    ASSERT_TRUE(Cursor().Visible());
    CursorTo(move.column, move.index);
    const int steps = move.SignedSteps(4);
    const Key way = move.column ? (steps > 0 ? Key::Up : Key::Down) : (steps > 0 ? Key::Right : Key::Left);
    for (int i = 0; i < std::abs(steps); ++i) {
      PressKey(way, true);
      ASSERT_TRUE(RunUntil([this] { return !Cursor().Sliding(); }, 1));
    }
  }
  // Each move of a solution of the board as it stands, played with the cursor.
  void Solve() {
    board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
    model::SolverResult solution = model::Solver::Solve(grid->targetGrid(), grid->shuffledGrid());
    ASSERT_TRUE(solution.solved) << solution.error;
    for (const model::SolverMove& move : solution.moves) ASSERT_NO_FATAL_FAILURE(Play(move));
  }
  game::TutorialGameMode* Tutorial() {
    return dynamic_cast<game::TutorialGameMode*>(game::GameController::Instance().gameMode().get());
  }
  // The tutorial's hint that is up, if one is.
  ui::FingerTutorialController* ShownHint() {
    std::vector<ui::FingerTutorialController*> hints;
    scene->Root().GetComponentsInChildren(hints);
    for (auto* h : hints)
      if (h->Showing()) return h;
    return nullptr;
  }
  std::string HintName() {
    ui::FingerTutorialController* hint = Shown() == "GameRootScene" ? ShownHint() : nullptr;
    return hint ? hint->node().Name() : "";
  }
  // The box opening: the show runs by itself, then Enter on the screen goes on.
  void OpenTheBoxes() {
    ASSERT_TRUE(Settle("LootBoxOpenScene2")) << Shown();
    ASSERT_TRUE(RunUntil([] { return ui::LootBoxContentController::Instance().AllOpened(); }, 20));
    Seconds(0.5);
    ASSERT_TRUE(TabTo("ScreenButton")) << FocusedName();
    PressKey(Key::Enter);
  }
  // Runs until the hint named `name` is up (with the board taking moves, for a drag's).
  bool AwaitHint(const std::string& name, double seconds = 10) {
    return RunUntil(
        [&] {
          ui::FingerTutorialController* hint = Shown() == "GameRootScene" ? ShownHint() : nullptr;
          if (!hint || hint->node().Name() != name) return false;
          return hint->gesture != ui::FingerTutorialController::Gesture::Drag || game::Globals::touchEnabled;
        },
        seconds);
  }
};

}  // namespace

TEST_F(Keyboard, AKeyboardPlayerStartsASequenceSolvesAPictureAndPauses) {
  // Past the tutorial: the second sequence, the first of free play, is played.
  PastTheTutorial();
  bot->SetEnabled(false);
  // The splash: Enter once its touch area wakes.
  ASSERT_TRUE(RunUntil([this] { return Find("StartSplashScene", "TouchArea")->GetComponent<engine::Button>()->interactable; }, 10));
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();
  Frames(1);
  // The mode menu: the focus shows on the middle card's play button.
  EXPECT_TRUE(Focus().RingVisible());
  ASSERT_EQ(FocusedName(), "PlayButton");
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  // The sequence menu: the focus followed to the card's play button, which stands where the mode
  // menu's was; the card turns to its difficulty face, where normal takes the focus.
  Seconds(0.3);
  ASSERT_EQ(FocusedName(), "PlayButton");
  // Right turns the carousel on to the second sequence; the focus stays with the middle card.
  PressKey(Key::Right);
  Seconds(0.5);
  ASSERT_EQ(FocusedName(), "PlayButton");
  PressKey(Key::Enter);
  Seconds(0.5);
  ASSERT_EQ(FocusedName(), "NormalButton");
  PressKey(Key::Enter);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 10)) << Shown();
  Seconds(0.3);

  // The board: the first arrow shows the cursor; then each move of a solution is played with
  // the cursor on its line and shift+arrow once per tile.
  PressKey(Key::Up);
  ASSERT_TRUE(Cursor().Visible());
  auto sequence = Sequence();
  const int picture = sequence->currentState;
  board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
  model::SolverResult solution = model::Solver::Solve(grid->targetGrid(), grid->shuffledGrid());
  ASSERT_TRUE(solution.solved) << solution.error;
  for (const model::SolverMove& move : solution.moves) {
    CursorTo(move.column, move.index);
    const int steps = move.SignedSteps(grid->shuffledGrid().size());
    const Key way = move.column ? (steps > 0 ? Key::Up : Key::Down) : (steps > 0 ? Key::Right : Key::Left);
    for (int i = 0; i < std::abs(steps); ++i) {
      PressKey(way, true);
      ASSERT_TRUE(RunUntil([this] { return !Cursor().Sliding(); }, 1));
    }
  }
  ASSERT_TRUE(RunUntil([&] { return sequence->currentState == picture + 1; }, 5)) << "the picture was not solved";

  // Escape pauses; the focus is on the pause menu's buttons; Enter on resume plays on.
  PressBack();
  ASSERT_TRUE(Settle("PauseScene"));
  ASSERT_TRUE(TabTo("ResumeButton"));
  PressKey(Key::Enter);
  EXPECT_EQ(Shown(), "GameRootScene");
}

// The keyboard's slides are kept as the drags are: one move a slide, from the picture's shuffle,
// replaying to the board as it stands, and counted as the game counts them.
TEST_F(Keyboard, TheSlidesAreKeptAsMovesThatReplayToTheBoard) {
  PastTheTutorial();
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60)) << Shown();
  bot->SetEnabled(false);
  Seconds(0.3);
  auto sequence = Sequence();
  const int movesBefore = sequence->userMoves;
  board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
  const std::vector<int> start = grid->shuffledGrid().TypeNumbers();
  // Two lines out and back again, a tile at a time: the board ends where it started, unsolved.
  const model::BoardMove moves[] = {{false, 1, 1}, {true, 2, 2}, {true, 2, -2}, {false, 1, -1}};
  size_t slides = 0;
  for (const model::BoardMove& move : moves) {
    ASSERT_NO_FATAL_FAILURE(Play(move));
    slides += static_cast<size_t>(std::abs(move.SignedSteps(4)));
  }
  const model::BoardMoves& kept = game::GameController::Instance().PlayedMoves().back();
  EXPECT_EQ(kept.start, start) << "the list starts from the picture's shuffle";
  EXPECT_EQ(kept.moves.size(), slides) << "one kept move a slide";
  EXPECT_EQ(kept.Replay().TypeNumbers(), grid->shuffledGrid().TypeNumbers());
  EXPECT_EQ(sequence->userMoves - movesBefore, kept.ChangingCount()) << "the moves counted are the kept ones that changed";
}

TEST_F(Keyboard, EscapeOnTheModeMenuAsksBeforeQuitting) {
  ToModeMenu();
  PressBack();
  ASSERT_TRUE(Find("ModeSelectScene", "QuitDialog")->ActiveInHierarchy());
  EXPECT_EQ(FocusedName(), "CancelButton") << "the safe choice has the focus";
  EXPECT_FALSE(engine::Device::QuitRequested());
  PressBack();
  EXPECT_FALSE(Find("ModeSelectScene", "QuitDialog")->ActiveInHierarchy()) << "a second Escape closes the question";
  PressBack();
  PressKey(Key::Enter);
  EXPECT_FALSE(engine::Device::QuitRequested()) << "Enter on cancel";
  PressBack();
  Seconds(0.5);
  Tap("ModeSelectScene", "ConfirmButton");
  EXPECT_TRUE(engine::Device::QuitRequested());
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  engine::Device::ClearQuit();
}

// Once the invitation shows, any one key goes on from the splash, as a touch does.
TEST_F(Keyboard, OneKeyLeavesTheSplash) {
  for (const Key key : {Key::Enter, Key::Space, Key::Right, Key::Tab}) {
    SCOPED_TRACE(static_cast<int>(key));
    apptest::GameStart start;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = true;
    Start(start);
    bot->SetEnabled(false);
    ASSERT_TRUE(RunUntil([this] { return Find("StartSplashScene", "TouchArea")->GetComponent<engine::Button>()->interactable; }, 10));
    PressKey(key);
    EXPECT_TRUE(Settle("ModeSelectScene")) << Shown();
  }
}

// On each menu with a carousel, left and right turn it wherever the focus is (on nothing yet, on
// the button at the top, on the middle card), so every card can be reached from the keyboard, and
// Enter then plays the card in the middle.
TEST_F(Keyboard, LeftAndRightTurnEveryMenuCarouselWhereverTheFocusIs) {
  prefs.SetInt("zirozoplayer.sequence.unlocked.2", 1);
  prefs.SetInt("zirozoplayer.sequence.unlocked.3", 1);
  struct Menu {
    const char* scene;
    const char* topButton;
    std::function<int()> target;
    const char* played;  // what Enter on the third card shows
  };
  const Menu menus[] = {
      {"ModeSelectScene", "SettingsButton", [] { return ui::ModeSelection::Motion().targetSequence; }, "GameRootScene"},
      {"LevelSelectScene", "BackButton", [] { return ui::SequenceSelection::Motion().targetSequence; }, "LevelSelectScene"},
      {"MoveChallengeSelectScene", "BackButton", [] { return ui::MoveChallengeSelection::Motion().targetSequence; },
       "MoveChallengeSelectScene"},
  };
  for (const Menu& menu : menus)
    for (const char* focus : {"", "top", "PlayButton"}) {
      SCOPED_TRACE(std::string(menu.scene) + " with the focus on " + (*focus ? focus : "nothing"));
      // A first start of the program: every carousel on its first card.
      Stop();
      ui::ModeSelection::Reset();
      ui::SequenceSelection::Reset();
      ui::MoveChallengeSelection::Motion().Reset();
      apptest::GameStart start;
      start.audio = &audio;
      start.device = &device;
      Start(start);
      ToModeMenu();
      if (std::string(menu.scene) == "LevelSelectScene") TapNode(Find("ModeSelectScene", "SequenceModeCard/PlayButton"));
      if (std::string(menu.scene) == "MoveChallengeSelectScene") TapNode(Find("ModeSelectScene", "MoveModeCard/PlayButton"));
      ASSERT_TRUE(Settle(menu.scene)) << Shown();
      const bool challenges = std::string(menu.scene) == "MoveChallengeSelectScene";
      if (std::string(focus) == "top") {
        ASSERT_TRUE(TabTo(menu.topButton));
      } else if (*focus) {
        ASSERT_TRUE(TabTo(challenges ? "StatsButton" : "PlayButton"));
      }
      PressKey(Key::Right);
      Seconds(0.3);
      EXPECT_EQ(menu.target(), 2);
      PressKey(Key::Right);
      Seconds(0.3);
      EXPECT_EQ(menu.target(), 3);
      PressKey(Key::Left);
      Seconds(0.3);
      PressKey(Key::Right);
      Seconds(0.3);
      ASSERT_EQ(menu.target(), 3);
      // The focus went with the carousel to the third card, which Enter plays (or turns over).
      PressKey(Key::Enter);
      Seconds(0.5);
      if (std::string(menu.scene) == "ModeSelectScene") {
        EXPECT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 5)) << "survival starts; " << Shown();
      } else if (std::string(menu.scene) == "LevelSelectScene") {
        EXPECT_EQ(FocusedName(), "NormalButton") << "the third sequence's card shows its difficulty face";
      } else {
        EXPECT_EQ(FocusedName(), "NewGameButton") << "the 200-move challenge's card shows its start face";
        engine::Node* hundred = Find("MoveChallengeSelectScene", "OneHundredMovesCard/StartFace");
        ASSERT_NE(hundred, nullptr);
        EXPECT_EQ(hundred->GetComponent<engine::OpacityGroup>()->alpha, 1);
      }
    }
}

TEST_F(Keyboard, LeftAndRightTurnTheSequenceCarousel) {
  prefs.SetInt("zirozoplayer.sequence.unlocked.2", 1);
  ToModeMenu();
  Tap("ModeSelectScene", "PlayButton");
  ASSERT_TRUE(Settle("LevelSelectScene"));
  ASSERT_TRUE(TabTo("PlayButton"));
  PressKey(Key::Right);
  Seconds(0.5);
  EXPECT_EQ(ui::SequenceSelection::Motion().targetSequence, 2);
  PressKey(Key::Left);
  Seconds(0.5);
  EXPECT_EQ(ui::SequenceSelection::Motion().targetSequence, 1);
  EXPECT_EQ(FocusedName(), "PlayButton") << "the focus stays on the card in the middle";
}

TEST_F(Keyboard, AKeyboardPlayerFinishesTheTutorialFromTheSplash) {
  bot->SetEnabled(false);
  prefs.DeleteAll();  // a first start: the daily reward is due too
  ASSERT_FALSE(progress::PuzzlePlayerStats::sequenceUnlockState.IsActivated(2));
  // The splash (the first key shows the focus), today's reward and its box, the mode menu's
  // sequence card, the tutorial card and its one choice.
  ASSERT_TRUE(RunUntil([this] { return Find("StartSplashScene", "TouchArea")->GetComponent<engine::Button>()->interactable; }, 10));
  PressKey(Key::Enter);
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("DailyRewardScene")) << Shown();
  Seconds(1);
  ASSERT_TRUE(TabTo("TakeButton")) << FocusedName();
  PressKey(Key::Enter);
  ASSERT_NO_FATAL_FAILURE(OpenTheBoxes());
  ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();
  ASSERT_TRUE(TabTo("PlayButton"));
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  Seconds(0.3);
  ASSERT_EQ(ui::SequenceSelection::Motion().targetSequence, 1) << "a first start opens on the tutorial";
  ASSERT_EQ(FocusedName(), "PlayButton");
  PressKey(Key::Enter);
  Seconds(0.5);
  ASSERT_EQ(FocusedName(), "NormalButton");
  PressKey(Key::Enter);
  ASSERT_TRUE(AwaitHint("Hint1")) << Shown() << " " << HintName();
  ASSERT_NE(Tutorial(), nullptr);

  // The first three stages: each hint's move with the cursor and shift+arrows, a move of two
  // tiles (the second step of the second stage) in two presses.
  for (const char* name : {"Hint1", "Hint2_1", "Hint2_2", "Hint3_1", "Hint3_2", "Hint3_3", "Hint3_4"}) {
    ASSERT_TRUE(AwaitHint(name)) << "waiting for " << name << ", the hint up is \"" << HintName() << "\" at stage "
                                 << Tutorial()->Stage() << " step " << Tutorial()->GetState().step;
    ASSERT_NO_FATAL_FAILURE(Play(ShownHint()->move));
  }

  // The fourth stage: the show-correct-order button held with Enter and let go, which the hints
  // follow; the board takes no keys meanwhile.
  ASSERT_TRUE(AwaitHint("HoldPointer")) << HintName();
  EXPECT_EQ(Tutorial()->Stage(), 3);
  board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
  const std::vector<int> before = grid->shuffledGrid().TypeNumbers();
  PressKey(Key::Right, true);
  Seconds(0.3);
  EXPECT_EQ(grid->shuffledGrid().TypeNumbers(), before) << "the board refuses moves while the veil is up";
  ASSERT_TRUE(TabTo("CorrectOrderButton")) << FocusedName();
  HoldKey(Key::Enter);
  ASSERT_TRUE(AwaitHint("ReleaseText", 3)) << "holding shows the picture: " << HintName();
  EXPECT_EQ(Focus().HeldByKey(), Focus().Focused());
  LetGoKey(Key::Enter);
  ASSERT_TRUE(AwaitHint("Plus5Pointer", 3)) << "letting go moves on to the time cards: " << HintName();
  EXPECT_FLOAT_EQ(Sequence()->GetTime(), game::TutorialGameMode::TIME_CARD_LESSON_SECONDS);

  // The three time cards, each reached with Tab under the veil and pressed with Enter.
  for (auto [button, next] : {std::pair{"TimeCardButtonPlus5", "Plus10Pointer"},
                              std::pair{"TimeCardButtonPlus10", "Plus15Pointer"}, std::pair{"TimeCardButtonPlus15", ""}}) {
    ASSERT_TRUE(TabTo(button)) << FocusedName();
    PressKey(Key::Enter);
    if (*next) {
      ASSERT_TRUE(AwaitHint(next, 3)) << HintName();
    }
  }
  EXPECT_FLOAT_EQ(Sequence()->GetTime(), game::TutorialGameMode::TIME_CARD_LESSON_SECONDS + 30);

  // Free play against the clock, to the end.
  ASSERT_TRUE(RunUntil([this] { return Tutorial()->InFreePlay() && game::Globals::touchEnabled; }, 3));
  ASSERT_NO_FATAL_FAILURE(Solve());
  ASSERT_TRUE(RunUntil([this] { return Tutorial()->Stage() == 4; }, 5))
      << "not finished: stage " << Tutorial()->Stage() << " step " << Tutorial()->GetState().step;
  EXPECT_TRUE(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(1));
  EXPECT_TRUE(progress::PuzzlePlayerStats::sequenceUnlockState.IsActivated(2));
  ASSERT_TRUE(Settle("LevelCompletedScene")) << Shown();
  Seconds(1.5);
  ASSERT_TRUE(TabTo("ClaimButton")) << FocusedName();
  PressKey(Key::Enter);
  ASSERT_NO_FATAL_FAILURE(OpenTheBoxes());

  // The sequence menu opens on the tutorial's card and glides to the second, whose lock opens.
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelSelectScene"; }, 5)) << Shown();
  const ui::CarouselMotion& carousel = ui::SequenceSelection::Motion();
  EXPECT_FLOAT_EQ(carousel.currentPosition, 0) << "on sequence 1's card first";
  ASSERT_TRUE(RunUntil([] { return ui::SequenceSelection::Animating(); }, 3)) << "the second sequence's lock opens";
  EXPECT_EQ(carousel.targetSequence, 2);
  EXPECT_FLOAT_EQ(carousel.currentPosition, ui::CarouselMotion::cardDistance);
  ASSERT_TRUE(RunUntil([] { return !ui::SequenceSelection::Animating(); }, 5));
  // And the keyboard plays on: the second card's play button turns it to its difficulties.
  ASSERT_TRUE(TabTo("PlayButton")) << FocusedName();
  PressKey(Key::Enter);
  Seconds(0.5);
  EXPECT_EQ(FocusedName(), "NormalButton");
  EXPECT_TRUE(TabTo("HardButton")) << "the second sequence has hard play";
}
