// The whole game from the keyboard: the focus walks the menus and Enter presses, the board's
// cursor slides lines until a picture is solved, Escape goes back and asks before quitting.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/KeyboardCursor.h"
#include "core/Globals.h"
#include "engine/UiFocus.h"
#include "model/Solver.h"
#include "tests/app/PlayedGame.h"
#include "ui/SequenceSelection.h"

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
};

}  // namespace

TEST_F(Keyboard, AKeyboardPlayerStartsASequenceSolvesAPictureAndPauses) {
  // Past the tutorial: the second sequence, the first of free play, is played.
  PastTheTutorial();
  bot->SetEnabled(false);
  // The splash: Enter once its touch area wakes (the first key only shows the focus).
  ASSERT_TRUE(RunUntil([this] { return Find("StartSplashScene", "TouchArea")->GetComponent<engine::Button>()->interactable; }, 10));
  PressKey(Key::Enter);
  EXPECT_TRUE(Focus().RingVisible());
  EXPECT_EQ(FocusedName(), "TouchArea");
  PressKey(Key::Enter);
  ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();
  // The mode menu: Tab to the sequence card's play button.
  ASSERT_TRUE(TabTo("PlayButton"));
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
