// A window of any shape shows the whole 9:16 game letterboxed: the board keeps its place against
// the clock and the buttons, and taps and drags land where they are aimed.
#include <gtest/gtest.h>

#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "engine/Camera.h"
#include "engine/ui/UiText.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;

namespace {

struct Window {
  int width, height;
  const char* name;
};

struct Letterbox : apptest::PlayedGame, ::testing::WithParamInterface<Window> {
  Letterbox() : PlayedGame(GetParam().width, GetParam().height) {}

  // The board's square (the tiles from (-0.5, -0.5) to (3.5, 3.5) in world units) in canvas units.
  engine::Rect BoardOnCanvas() const {
    const engine::Camera& camera = *scene->MainCamera();
    const int w = scene->input().screenWidth, h = scene->input().screenHeight;
    engine::Vec2 a = engine::Canvas::ScreenToCanvas(camera.WorldToScreen({-0.5f, 3.5f, 0}, w, h), w, h);
    engine::Vec2 b = engine::Canvas::ScreenToCanvas(camera.WorldToScreen({3.5f, -0.5f, 0}, w, h), w, h);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  engine::Rect CanvasRectOf(const char* name) const {
    engine::Node* n = scene->Root().FindDeep(name);
    return n->GetComponent<engine::UiElement>()->CanvasRect();
  }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST_P(Letterbox, TheBoardKeepsItsPlaceUnderTheClockAndTheBotPlaysThroughTheWindow) {
  float scale;
  engine::Vec2 offset;
  engine::Canvas::Fit(GetParam().width, GetParam().height, scale, offset);
  EXPECT_GE(offset.x, 0);
  EXPECT_GE(offset.y, 0);
  EXPECT_LE(offset.x * 2 + 1080 * scale, GetParam().width + 0.5f) << "the whole canvas is in the window";
  EXPECT_LE(offset.y * 2 + 1920 * scale, GetParam().height + 0.5f);

  // The board as the 1080 x 1920 reference lays it out: 900 canvas units wide, centred, its middle
  // 110 below the middle of the screen.
  const engine::Rect board = BoardOnCanvas();
  EXPECT_NEAR(board.w, 900, 1);
  EXPECT_NEAR(board.h, 900, 1);
  EXPECT_NEAR(board.x, 90, 1);
  EXPECT_NEAR(board.y + board.h / 2, 960 + 110, 1);
  EXPECT_FALSE(Overlap(board, CanvasRectOf("TimeLeftText"))) << "the board stays clear of the clock";
  EXPECT_FALSE(Overlap(board, CanvasRectOf("PauseButton")));

  // Taps on the menus and drags on the board land: the bot completes a picture of the second
  // sequence (a plain one) through the window.
  PastTheTutorial();
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60))
      << "stuck in " << Shown();
  const auto sequence = Sequence();
  ASSERT_TRUE(RunUntil([&] { return sequence->currentState >= 1; }, 60)) << "no picture solved";
  // And the pause button takes a tap at its place.
  bot->SetEnabled(false);
  Tap("GameHud", "PauseButton");
  EXPECT_EQ(Shown(), "PauseScene");
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(Window{540, 1920, "TallNarrow"}, Window{1920, 1080, "Wide"},
                                           Window{1080, 1920, "Reference"}, Window{333, 1000, "Odd"}),
                         [](const auto& info) { return std::string(info.param.name); });
