// The practice board played through the real input path. Undo and redo: the buttons under the
// board and Ctrl+Z, Ctrl+Shift+Z and Backspace take moves back and make them again through the
// board's one commit, and the game's kept moves follow; timed sequences and the move challenges keep
// no undo. The hint: its finger shows a move that brings the board one move nearer to solved.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/KeyboardCursor.h"
#include "core/Globals.h"
#include "devtools/ModePlans.h"
#include "game/GameController.h"
#include "model/PlayedMoves.h"
#include "model/Solver.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/tutorial/PracticeHintController.h"
#include "engine/OpacityGroup.h"
#include "model/HintSolver.h"
#include "progress/SolveRecords.h"
#include "ui/menus/ModeRecordCardController.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;
using engine::Key;

namespace {

struct PracticeUndo : apptest::PlayedGame {
  board::GridController& Grid() { return *board::GridControllerBehaviour::Instance().gridController(); }
  std::vector<int> Board() { return Grid().shuffledGrid().TypeNumbers(); }
  const model::BoardMoves& Kept() { return game::GameController::Instance().PlayedMoves().back(); }
  board::KeyboardCursor& Cursor() {
    return *board::GridControllerBehaviour::Instance().node().GetComponent<board::KeyboardCursor>();
  }
  engine::Button& Control(const char* name) { return *Find("GameHud", name)->GetComponent<engine::Button>(); }

  // The bot's plan for `mode` takes the game onto a board that takes moves; then the hand is the test's.
  void OntoTheBoard(const char* mode) {
    bot->plan = devtools::MakeModePlan(mode, 1);
    ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 120)) << Shown();
    bot->SetEnabled(false);
    Seconds(0.3);
  }
  // A move of one tile that changes the picture and leaves it unsolved, other than `not`.
  model::BoardMove UnsolvingMove(const model::BoardMove& other = {false, -1, 0}) {
    const model::Grid& board = Grid().shuffledGrid();
    for (bool column : {false, true})
      for (int index = 0; index < board.size(); ++index)
        for (int steps : {1, -1}) {
          const model::BoardMove m{column, index, steps};
          if (m.column == other.column && m.index == other.index) continue;
          model::Grid after = board.Clone();
          after.Apply(m);
          if (board.MoveChangesPicture(m) && !after.IsInSameOrder(Grid().targetGrid())) return m;
        }
    ADD_FAILURE() << "no move leaves the board unsolved";
    return {};
  }
  // A one-tile move played with the cursor: onto its line, then shift and the arrow.
  void Play(const model::BoardMove& move) {
    if (!Cursor().Visible()) PressKey(Key::Up);
    for (Key k : {Key::Down, Key::Up, Key::Right, Key::Left})
      for (int i = 0; i < 4 && (move.column ? Cursor().column : Cursor().row) != move.index; ++i) PressKey(k);
    ASSERT_EQ(move.column ? Cursor().column : Cursor().row, move.index);
    const Key way = move.column ? (move.steps > 0 ? Key::Up : Key::Down) : (move.steps > 0 ? Key::Right : Key::Left);
    PressKey(way, true);
    ASSERT_TRUE(RunUntil([this] { return !Cursor().Sliding(); }, 1));
    Frames(1);  // the buttons under the board see the move
  }
  // Frames until `done` holds, with real time between them: the hint is answered on a thread of
  // its own, in real time, while headless frames run as fast as they can.
  template <class Done>
  bool AwaitAnswer(Done done) {
    for (int i = 0; i < 6000; ++i) {
      Frame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  int Distance() { return model::Solver::Solve(Grid().targetGrid(), Grid().shuffledGrid()).distance; }
  ui::PracticeHintController& Hints() {
    return *scene->Root().FindDeep("PracticeHint")->GetComponent<ui::PracticeHintController>();
  }
  // A mouse drag between two canvas points, a few frames on the way.
  void DragCanvas(engine::Vec2 from, engine::Vec2 to) {
    Hand(ScreenOf(from), true);
    for (int i = 1; i <= 12; ++i) Hand(ScreenOf(from + (to - from) * (static_cast<float>(i) / 12)), true);
    Hand(ScreenOf(to), false);
    Frames(2);
  }
};

}  // namespace

TEST_F(PracticeUndo, UndoThenRedoReturnsTheSameBoardByButtonsAndKeys) {
  ASSERT_NO_FATAL_FAILURE(OntoTheBoard("practice"));
  ASSERT_TRUE(Find("GameHud", "PracticeControls/Buttons")->ActiveInHierarchy()) << "practice shows its buttons";
  const std::vector<int> start = Board();
  EXPECT_FALSE(Control("UndoButton").interactable) << "nothing to take back yet";
  const model::BoardMove first = UnsolvingMove();
  ASSERT_NO_FATAL_FAILURE(Play(first));
  const std::vector<int> afterFirst = Board();
  const model::BoardMove second = UnsolvingMove(first);
  ASSERT_NO_FATAL_FAILURE(Play(second));
  const std::vector<int> afterSecond = Board();
  ASSERT_NE(afterSecond, afterFirst);
  ASSERT_EQ(Sequence()->userMoves, 2);

  // Back by the button, then by Ctrl+Z: the board of each move before, the moves counted with it.
  Tap("GameHud", "UndoButton");
  EXPECT_EQ(Board(), afterFirst);
  EXPECT_EQ(Kept().moves.size(), 1u);
  EXPECT_EQ(Sequence()->userMoves, 1);
  PressKey(Key::Z, false, true);
  EXPECT_EQ(Board(), start);
  EXPECT_TRUE(Kept().moves.empty()) << "the undone moves leave the kept list";
  EXPECT_EQ(Kept().undone.size(), 2u);
  EXPECT_EQ(Sequence()->userMoves, 0);
  // Nothing more to take back: Backspace does nothing.
  PressKey(Key::Backspace);
  EXPECT_EQ(Board(), start);
  Frames(1);
  EXPECT_FALSE(Control("UndoButton").interactable);
  EXPECT_TRUE(Control("RedoButton").interactable);

  // Forward again by Ctrl+Shift+Z, then by the button: the same boards, the same kept moves.
  PressKey(Key::Z, true, true);
  EXPECT_EQ(Board(), afterFirst);
  Tap("GameHud", "RedoButton");
  EXPECT_EQ(Board(), afterSecond);
  EXPECT_EQ(Kept().moves.size(), 2u);
  EXPECT_EQ(Kept().Replay().TypeNumbers(), afterSecond) << "the kept moves replay to the board";
  EXPECT_EQ(Sequence()->userMoves, 2);
  EXPECT_FALSE(Control("RedoButton").interactable);

  // Backspace takes the second back; a new move then leaves nothing to make again.
  PressKey(Key::Backspace);
  EXPECT_EQ(Board(), afterFirst);
  ASSERT_NO_FATAL_FAILURE(Play(UnsolvingMove()));
  const std::vector<int> played = Board();
  EXPECT_TRUE(Kept().undone.empty());
  PressKey(Key::Z, true, true);
  EXPECT_EQ(Board(), played);
  EXPECT_EQ(Kept().Replay().TypeNumbers(), played);
}

// A timed sequence and a move challenge keep no undo: the keys do nothing there and no buttons show.
TEST_F(PracticeUndo, TheKeysDoNothingInASequenceOrAChallenge) {
  for (const char* mode : {"sequences", "twenty"}) {
    SCOPED_TRACE(mode);
    apptest::GameStart start;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = true;
    Start(start);
    PastTheTutorial();
    if (std::string(mode) == "sequences") {
      bot->sequencesToComplete = 2;
      ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 120));
      bot->SetEnabled(false);
      Seconds(0.3);
    } else {
      ASSERT_NO_FATAL_FAILURE(OntoTheBoard(mode));
    }
    ASSERT_NO_FATAL_FAILURE(Play(UnsolvingMove()));
    const std::vector<int> board = Board();
    const size_t kept = Kept().moves.size();
    const int moves = Sequence()->userMoves;
    for (bool shift : {false, true}) {
      PressKey(Key::Z, shift, true);
      Frames(2);
    }
    PressKey(Key::Backspace);
    Frames(2);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Kept().moves.size(), kept);
    EXPECT_EQ(Sequence()->userMoves, moves);
    EXPECT_FALSE(board::GridControllerBehaviour::Instance().UndoMove()) << "the board refuses it too";
    EXPECT_FALSE(Find("GameHud", "PracticeControls/Buttons")->ActiveInHierarchy());
  }
}

TEST_F(PracticeUndo, AHintsMoveLowersTheSolversDistanceByOne) {
  ASSERT_NO_FATAL_FAILURE(OntoTheBoard("practice"));
  ASSERT_NO_FATAL_FAILURE(Play(UnsolvingMove()));
  const int before = Distance();
  ASSERT_GE(before, 1);
  const std::vector<int> board = Board();
  Tap("GameHud", "HintButton");
  ui::FingerTutorialController& finger = *Find("PracticeHint", "HintFinger")->GetComponent<ui::FingerTutorialController>();
  ASSERT_TRUE(AwaitAnswer([&] { return finger.Showing(); })) << "no finger for the hint";
  EXPECT_EQ(Board(), board) << "asking moved nothing";
  ASSERT_TRUE(Hints().LastShown());
  EXPECT_EQ(Hints().LastShown()->kind, model::Hint::Kind::MOVE);
  EXPECT_EQ(Hints().LastShown()->distance, before);
  EXPECT_EQ(Hints().LastShownFor(), board);
  model::Grid after = Grid().shuffledGrid().Clone();
  after.Apply(finger.move);
  EXPECT_EQ(model::Solver::Solve(Grid().targetGrid(), after).distance, before - 1);

  // The player does what the finger shows: the board is one move nearer.
  const size_t kept = Kept().moves.size();
  DragCanvas(finger.From(), finger.To());
  EXPECT_EQ(Kept().moves.size(), kept + 1);
  EXPECT_EQ(Board(), after.TypeNumbers());
  EXPECT_EQ(Distance(), before - 1);
}

// A board scrambled past the hint's reach (the widest picture, its hardest shuffle and some moves
// more) is told "undo back", and no finger shows.
TEST_F(PracticeUndo, ABoardBeyondTheHintsReachIsToldToUndoBack) {
  constexpr int WIDEST = 4;  // fifteen different parts
  progress::SolveRecord solved;
  solved.mode = game::GameModeType::NORMAL;
  solved.picture = WIDEST;
  solved.moves = 9;
  progress::SolveRecords::Record(solved);
  ASSERT_NO_FATAL_FAILURE(ToModeMenu());
  ui::ModeRecordCardController::UI_OnPracticeModeSelected();
  ASSERT_TRUE(Settle("PracticeSelectScene")) << Shown();
  Tap("PracticeSelectScene", "Difficulty9");
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 20)) << Shown();
  Seconds(0.3);
  model::HintSolver judge(4, Grid().targetGrid().TypeNumbers());
  std::mt19937 random(5);
  for (int i = 0; i < 16 && judge.Next(Board()).kind != model::Hint::Kind::BEYOND_REACH; ++i)
    ASSERT_NO_FATAL_FAILURE(Play({random() % 2 == 1, static_cast<int>(random() % 4), random() % 2 == 1 ? 1 : -1}));
  ASSERT_EQ(judge.Next(Board()).kind, model::Hint::Kind::BEYOND_REACH) << "no board beyond reach was found";

  Tap("GameHud", "HintButton");
  ASSERT_TRUE(AwaitAnswer([this] { return !Hints().Waiting(); }));
  Frames(20);
  ASSERT_TRUE(Hints().LastShown());
  EXPECT_EQ(Hints().LastShown()->kind, model::Hint::Kind::BEYOND_REACH);
  EXPECT_GT(Find("PracticeHint", "UndoBack")->GetComponent<engine::OpacityGroup>()->alpha, 0.5f) << "the caption shows";
  EXPECT_FALSE(Find("PracticeHint", "HintFinger")->GetComponent<ui::FingerTutorialController>()->Showing());
}
