// Drags of a row cut short in a real game, played through the real input path: the back key with the
// button or a finger still down, a second finger that touches elsewhere, the clock running out. The line always comes to rest on whole tiles, unmarked, and a
// step the drag made counts as a move, as at a release.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GridControllerBehaviour.h"
#include "board/TileGob.h"
#include "board/TilePoolBehaviour.h"
#include "core/Globals.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "tests/support/model/PlayedBoards.h"
#include "model/Grid.h"
#include "model/LevelDefinition.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr int ROW = 2;

struct InterruptedDrag : apptest::PlayedGame {
  size_t updatesFrom = 0;  // the game's kept moves before the watch began
  // The board after each drag the game was told of since then, from its kept moves.
  std::vector<std::vector<int>> Updates() const {
    return testsupport::BoardsAfterEachMove(game::GameController::Instance().PlayedMoves(), updatesFrom);
  }
  std::vector<std::vector<engine::Vec3>> rest;  // where each tile of the board rests, by row and column
  std::vector<int> before;  // the board when the test took over

  // The bot starts the second sequence (the first whose clock runs) and lets go once the board
  // takes drags.
  void StartPlaying() {
    PastTheTutorial();
    ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60))
        << "stuck in " << Shown();
    bot->SetEnabled(false);
    Frames(3);
    ASSERT_FALSE(scene->input().mouse.held[0]);
    updatesFrom = testsupport::KeptMoveCount(game::GameController::Instance().PlayedMoves());
    before = Grid().shuffledGrid().TypeNumbers();
    rest.clear();
    for (int r = 0; r < 4; ++r) {
      rest.emplace_back();
      for (int c = 0; c < 4; ++c) rest.back().push_back(Grid().rows()->Get(r)[static_cast<size_t>(c)].LocalPosition());
    }
  }
  board::GridController& Grid() const { return *board::GridControllerBehaviour::Instance().gridController(); }
  // The window pixel at the centre of the tile at (row, column), and one tile to its right.
  Vec2 TileAt(int row, int column) const {
    const engine::Vec3 world = Grid().rows()->Get(row)[static_cast<size_t>(column)].transform->Position();
    return scene->MainCamera()->WorldToScreen(world, scene->input().screenWidth, scene->input().screenHeight);
  }
  Vec2 OneTileRight(int row) const { return TileAt(row, 1) - TileAt(row, 0); }
  // The board after row ROW moved by `steps` towards higher columns.
  std::vector<int> Shifted(int steps) const {
    model::Grid g = Grid().shuffledGrid().Clone();
    g.MoveRow(ROW, steps);
    return g.TypeNumbers();
  }
  // One frame with these fingers on the screen, and the back key pressed or not.
  void Fingers(std::vector<Touch> touches, bool back = false) {
    scene->input().touches = std::move(touches);
    if (back) Hand(scene->input().mouse.position, false, true);
    else Frame();
    scene->input().touches.clear();
  }
  static Touch Finger(int id, TouchPhase phase, Vec2 at) {
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = at;
    return t;
  }
  // Every tile of the board on its resting place, none marked, no padding tile left out.
  void ExpectAtRest(const char* when) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const board::TileGob& tile = Grid().rows()->Get(r)[static_cast<size_t>(c)];
        ASSERT_TRUE(tile.Valid()) << when;
        EXPECT_NEAR(tile.LocalPosition().x, rest[r][c].x, 1e-4f) << when << ": row " << r << ", column " << c;
        EXPECT_NEAR(tile.LocalPosition().y, rest[r][c].y, 1e-4f) << when << ": row " << r << ", column " << c;
        EXPECT_EQ(tile.backgroundRenderer->color, board::TileGob::DEFAULT_COLOR) << when << ": row " << r << " marked";
      }
    EXPECT_EQ(board::TilePoolBehaviour::Instance().GetUsedCount(), 16) << when << ": padding tiles left out";
  }
};

}  // namespace

// Each case presses row ROW with the mouse or a finger, drags it 0.6 tile right (a step when let go),
// and is interrupted while the line is out.
TEST_F(InterruptedDrag, TheLineComesToRestOnWholeTilesAndAStepCountsAsAMove) {
  struct Case {
    const char* name;
    // Drags from `from` by `by` and interrupts the drag; the game is back on the board after it.
    std::function<void(InterruptedDrag&, Vec2 from, Vec2 by)> play;
  };
  const Case cases[] = {
      {"the back key with the button down, let go on the pause menu, resume",
       [](InterruptedDrag& t, Vec2 from, Vec2 by) {
         t.Hand(from, true);
         for (int i = 1; i <= 6; ++i) t.Hand(from + by * (i / 6.0f), true);
         t.Hand(from + by, true, true);  // Escape
         for (int i = 0; i < 10; ++i) t.Hand(from + by, true);
         t.Hand(from + by, false);
         ASSERT_TRUE(t.Settle("PauseScene"));
         t.Tap("PauseScene", "ResumeButton");
       }},
      {"the back key while a finger drags, the finger lifted on the pause menu, resume",
       [](InterruptedDrag& t, Vec2 from, Vec2 by) {
         const Vec2 to = from + by;
         t.Fingers({Finger(0, TouchPhase::Began, from)});
         for (int i = 1; i <= 6; ++i) t.Fingers({Finger(0, TouchPhase::Moved, from + by * (i / 6.0f))});
         t.Fingers({Finger(0, TouchPhase::Stationary, to)}, true);
         ASSERT_EQ(t.Shown(), "PauseScene");
         for (int i = 0; i < 30; ++i) t.Fingers({Finger(0, TouchPhase::Stationary, to)});
         t.Fingers({Finger(0, TouchPhase::Ended, to)});
         ASSERT_TRUE(t.Settle("PauseScene"));
         t.Tap("PauseScene", "ResumeButton");
       }},
      {"a second finger below the board while the first lifts (0.44 tile is still a step)",
       [](InterruptedDrag& t, Vec2 from, Vec2 by) {
         by = by * (0.44f / 0.6f);
         const Vec2 to = from + by;
         const Vec2 below{static_cast<float>(t.scene->input().screenWidth) / 2,
                          static_cast<float>(t.scene->input().screenHeight) * 0.95f};
         t.Fingers({Finger(0, TouchPhase::Began, from)});
         for (int i = 1; i <= 6; ++i) t.Fingers({Finger(0, TouchPhase::Moved, from + by * (i / 6.0f))});
         t.Fingers({Finger(0, TouchPhase::Stationary, to), Finger(1, TouchPhase::Began, below)});
         t.Fingers({Finger(0, TouchPhase::Ended, to), Finger(1, TouchPhase::Stationary, below)});
         for (int i = 0; i < 5; ++i) t.Fingers({Finger(1, TouchPhase::Moved, below + Vec2{5.0f * i, 0})});
         t.Fingers({Finger(1, TouchPhase::Ended, below)});
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartPlaying();
    if (HasFatalFailure()) return;
    const std::vector<int> expected = Shifted(1);
    ASSERT_NE(expected, before) << "row " << ROW << " looks the same shifted";
    k.play(*this, TileAt(ROW, 1), OneTileRight(ROW) * 0.6f);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Shown(), "GameRootScene");
    Frames(5);
    ExpectAtRest("after the drag");
    EXPECT_EQ(Updates(), std::vector<std::vector<int>>{expected}) << "the drag counts once, as one step";
    EXPECT_EQ(Grid().shuffledGrid().TypeNumbers(), expected);
    // The board takes the next drag as usual.
    updatesFrom = testsupport::KeptMoveCount(game::GameController::Instance().PlayedMoves());
    const Vec2 from = TileAt(ROW, 1), by = OneTileRight(ROW);
    const std::vector<int> next = Shifted(1);
    Hand(from, true);
    for (int i = 1; i <= 8; ++i) Hand(from + by * (i / 8.0f), true);
    Hand(from + by, false);
    Frames(5);
    EXPECT_EQ(Updates(), std::vector<std::vector<int>>{next}) << "the next drag moves the row once more";
    ExpectAtRest("after the next drag");
    // The next case plays a new game.
    Stop();
    updatesFrom = 0;
    apptest::GameStart start;
    start.audio = &audio;
    start.device = &device;
    Start(start);
  }
}

// The clock runs out under the finger: no step may be made any more, so the line goes back.
TEST_F(InterruptedDrag, TheClockRunningOutSendsTheLineBackWithoutAMove) {
  StartPlaying();
  const Vec2 from = TileAt(ROW, 1), by = OneTileRight(ROW) * 0.6f;
  Hand(from, true);
  for (int i = 1; i <= 6; ++i) Hand(from + by * (i / 6.0f), true);
  Sequence()->timeSpend = Sequence()->time + Sequence()->BonusTime() - 0.1f;
  for (int i = 0; i < 20; ++i) Hand(from + by + Vec2{static_cast<float>(i % 2), 0}, true);
  ASSERT_FALSE(game::Globals::touchEnabled) << "the sequence failed";
  ExpectAtRest("while the finger is still down");
  Hand(from + by, false);
  Frames(5);
  EXPECT_TRUE(Updates().empty());
  EXPECT_EQ(Grid().shuffledGrid().TypeNumbers(), before);
  ExpectAtRest("after the release");
}

// The step made at the pause solves the picture: the picture's end waits behind the pause menu, as
// one under way when the game pauses does, and goes on after resume.
TEST_F(InterruptedDrag, AStepThatSolvesThePictureAtThePauseWaitsForTheResume) {
  StartPlaying();
  model::Grid target = Grid().targetGrid().Clone();
  target.MoveRow(ROW, -1);
  std::string text;
  for (int n : target.TypeNumbers()) text += (text.empty() ? "" : ",") + std::to_string(n);
  board::GridControllerBehaviour::Instance().OverwriteShuffled(model::LevelDefinition(1, text));
  ASSERT_FALSE(Grid().IsInCorrectOrder());
  const int picture = Sequence()->currentState;
  const board::GridController* shownBoard = &Grid();

  const Vec2 from = TileAt(ROW, 1), by = OneTileRight(ROW) * 0.6f;
  Hand(from, true);
  for (int i = 1; i <= 6; ++i) Hand(from + by * (i / 6.0f), true);
  Hand(from + by, true, true);  // Escape
  Hand(from + by, false);
  ASSERT_EQ(Updates().size(), 1u);
  EXPECT_TRUE(Grid().IsInCorrectOrder());
  for (int i = 0; i < 3 * 60; ++i) {
    Frame();
    ASSERT_EQ(Shown(), "PauseScene") << "after " << i << " frames";
  }
  EXPECT_EQ(Sequence()->currentState, picture);
  EXPECT_EQ(board::GridControllerBehaviour::Instance().gridController(), shownBoard) << "the next picture waits";

  Tap("PauseScene", "ResumeButton");
  ASSERT_EQ(Shown(), "GameRootScene");
  ASSERT_TRUE(RunUntil([&] { return board::GridControllerBehaviour::Instance().gridController() != shownBoard; }, 5))
      << "the next picture comes after resume";
  EXPECT_EQ(Sequence()->currentState, picture + 1);
}
