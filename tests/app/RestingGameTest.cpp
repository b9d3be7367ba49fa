// The whole game at rest in a window's loop: a screen where nothing moves runs no frames until input
// or a time that is due, the menus wake only for their gradient's blend, and input wakes any of them
// and draws what it changed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "core/Globals.h"
#include "engine/Application.h"
#include "engine/Renderer.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/UiFocus.h"
#include "game/GameController.h"
#include "tests/app/PlayedGame.h"
#include "ui/menus/BackgroundFadeController.h"

using namespace mavrel;

namespace {

// A picture kept from frame to frame, as a window's: the scene records every frame in its display
// list and draws only what changed (nothing is filled); what it was given to show is kept.
struct KeptPicture : engine::NullRenderer {
  KeptPicture() : NullRenderer(540, 960) {}
  bool DrawsPixels() const override { return true; }
  bool KeepsPicture() const override { return true; }
  bool NeedsRedraw() const override { return presents == 0; }  // a new window shows nothing yet
  int presents = 0;
  std::vector<engine::PixelRect> shown;  // the areas shown, all of it as one area
  void Present() override {
    ++presents;
    shown.push_back({0, 0, Width(), Height()});
  }
  void PresentAreas(const std::vector<engine::PixelRect>& areas) override {
    ++presents;
    shown.insert(shown.end(), areas.begin(), areas.end());
  }
};

// A window's loop on a clock of its own. A rest until a time sleeps until then; an endless one
// wakes each minute with nothing come and sleeps again, as SDL's wait does, unless a key is due:
// then it ends at the key's time and the key comes with the next frame's input (`onKey` is called
// just before). The loop ends once its clock reached `until`.
struct RestingWindow : engine::HeadlessBackend {
  RestingWindow() : HeadlessBackend(std::make_unique<KeptPicture>()) {}
  bool Headless() const override { return false; }
  bool CanRest() const override { return true; }
  double NextFrameDelta(int fps) override { return 1.0 / fps; }  // frames at the pace the game asks for
  double Rest(double seconds) override {
    ++rests;
    if (keyAt < Now() + std::min(seconds, 60.0)) {
      const double early = std::max(0.0, keyAt - Now());
      keyDue = true;
      keyAt = INFINITY;
      return early;  // woken by the key
    }
    if (std::isinf(seconds)) {
      idle += 60;
      return -1;  // nothing came: no frame this turn
    }
    return seconds;  // the scene's clock moves on by it in the catch-up frame
  }
  void PollInput(engine::InputState& input, bool& quit) override {
    HeadlessBackend::PollInput(input, quit);
    if (keyDue) {
      keyDue = false;
      if (onKey) onKey();
      input.keys.push_back({key, false});
    }
  }
  int RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) override {
    while (Now() < until && turn()) {
      if (afterTurn) afterTurn();
    }
    return finish();
  }
  double Now() const { return scene->time().realtimeSinceStartup + idle; }
  KeptPicture& Picture() { return static_cast<KeptPicture&>(*GetRenderer()); }

  engine::Scene* scene = nullptr;
  std::function<void()> afterTurn, onKey;
  double until = 0;
  double idle = 0;  // the minutes of endless rest, which the scene's clock never sees
  int rests = 0;
  double keyAt = INFINITY;  // the window's time a key press comes at
  engine::Key key = engine::Key::Tab;
  bool keyDue = false;
};

struct RestingGame : apptest::PlayedGame {
  RestingWindow window;
  std::unique_ptr<engine::Application> application;
  // The game goes on in a window's loop for `seconds` of the window's clock, `at` called once at
  // each of `marks` (seconds from the start) with the frames run so far; then the game quits, as
  // the program does at the end of its loop.
  void RestFor(double seconds, std::vector<double> marks = {}, std::function<void(long frames)> at = {}) {
    bot->node().SetActive(false);  // its hand would move every frame
    window.scene = scene.get();
    const double start = window.Now();
    window.until = start + seconds;
    application = std::make_unique<engine::Application>(window, *scene);
    size_t next = 0;
    window.afterTurn = [&] {
      while (next < marks.size() && window.Now() >= start + marks[next]) {
        ++next;
        at(application->FramesRun());
      }
    };
    engine::RunOptions run;
    application->Run(run);
    window.afterTurn = nullptr;
    while (next++ < marks.size()) at(application->FramesRun());
  }
  engine::UiFocus& Focus() { return *scene->Root().FindDeep("KeyboardFocus")->GetComponent<engine::UiFocus>(); }
  // Whether what the window was shown since its `since`th area holds the ring round the focused
  // button and is a small part of the picture, not all of it drawn again.
  bool ShownAroundTheFocus(size_t since) {
    const engine::Button* focused = Focus().Focused();
    if (!focused) return false;
    const engine::Rect r = focused->CanvasRect();
    const engine::Vec2 a = ScreenOf({r.x, r.y}), b = ScreenOf({r.x + r.w, r.y + r.h});
    const engine::PixelRect button{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
    const auto& shown = window.Picture().shown;
    engine::PixelRect all;
    long area = 0;
    for (size_t i = since; i < shown.size(); ++i) {
      all = all.Union(shown[i]);
      area += shown[i].Area();
    }
    return all.Contains(button) && area < 540L * 960 / 3;
  }
};

}  // namespace

struct RestingPausedGame : RestingGame, ::testing::WithParamInterface<bool> {};

// Over the pause menu of a game in play nothing moves: the clock stands, the tutorial's hint waits,
// the gradient behind the shade holds its blend, so the loop sleeps through ten minutes after the
// frame that first shows the window. A key then wakes it: the focus ring is drawn round the first
// button, only there, and the loop rests again once the ring is still.
TEST_P(RestingPausedGame, RunsNoFramesUntilAKeyWakesIt) {
  const bool tutorial = GetParam();
  if (!tutorial) PastTheTutorial();
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60)) << Shown();
  ASSERT_EQ(game::GameController::Instance().GetModeType() == game::GameModeType::TUTORIAL, tutorial);
  bot->SetEnabled(false);
  Seconds(6);  // the tutorial's hint has shown and the idle time towards the next one counts
  PressBack();
  ASSERT_TRUE(Settle("PauseScene"));
  Seconds(1);
  window.scene = scene.get();
  window.keyAt = window.Now() + 600;
  long framesBefore = -1, framesAfter = -1;
  int presentsBefore = -1;
  size_t shownBefore = 0;
  bool ringShown = false, aroundTheFocus = false;
  std::string shownAfter;
  window.onKey = [&] {
    framesBefore = application->FramesRun();
    presentsBefore = window.Picture().presents;
    shownBefore = window.Picture().shown.size();
  };
  RestFor(1800, {1200}, [&](long run) {
    framesAfter = run;
    ringShown = Focus().RingVisible();
    aroundTheFocus = ShownAroundTheFocus(shownBefore);
    shownAfter = Shown();
  });
  // The frame that shows the new window and one that sees it still, then none over ten minutes but
  // the catch-up frame of the rest the key ended.
  EXPECT_LE(framesBefore, 3);
  EXPECT_EQ(presentsBefore, 1);
  EXPECT_GE(window.rests, 10) << "an endless rest wakes each minute and sleeps again";
  EXPECT_GE(framesAfter - framesBefore, 1) << "the key woke the loop";
  EXPECT_LE(framesAfter - framesBefore, 60) << "the ring's appearance, then rest again";
  EXPECT_TRUE(ringShown);
  EXPECT_TRUE(aroundTheFocus) << "only the ring drawn";
  EXPECT_EQ(shownAfter, "PauseScene");
  EXPECT_EQ(application->FramesRun(), framesAfter) << "still again for the last ten minutes";
}

INSTANTIATE_TEST_SUITE_P(TutorialOrNot, RestingPausedGame, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "TheTutorial" : "ATimedSequence"; });

// The mode menu wakes only for the steps of its gradient's blend, five a second for four seconds
// every twelve, and none in between; a key press wakes it at once.
TEST_F(RestingGame, TheModeMenuWakesOnlyForItsGradientAndForInput) {
  ToModeMenu();
  Seconds(1);
  auto* fader = scene->Root().GetComponentInChildren<ui::BackgroundFadeController>();
  ASSERT_NE(fader, nullptr);
  EXPECT_TRUE(fader->Blending());
  // Counted from half a minute on, once the menu's entrance is long done.
  const double from = 30, seconds = 120;
  const double cycle = fader->timeBetweenFades + (1 / fader->fadeStep + 1) * fader->fadeDelay;
  const double steps = ((seconds - from) / cycle + 1) * (1 / fader->fadeStep + 1);
  window.scene = scene.get();
  window.keyAt = window.Now() + seconds;
  long framesFrom = -1, frames = -1;
  int presentsFrom = -1, presents = -1;
  size_t shownBefore = 0, shownAfter = 0;
  bool ringShown = false;
  std::string sceneAfter;
  window.onKey = [&] {
    frames = application->FramesRun();
    presents = window.Picture().presents;
    shownBefore = window.Picture().shown.size();
  };
  RestFor(seconds + 1, {from, seconds + 0.5}, [&](long run) {
    if (framesFrom < 0) {
      framesFrom = run;
      presentsFrom = window.Picture().presents;
      return;
    }
    ringShown = Focus().RingVisible();
    sceneAfter = Shown();
    shownAfter = window.Picture().shown.size();
  });
  // Each step is a catch-up frame, the frame that was due, and, as it drew, one that sees the
  // picture still; the picture is shown once a step.
  EXPECT_GE(presents - presentsFrom, steps / 2) << "the gradient blends";
  EXPECT_LE(presents - presentsFrom, steps);
  EXPECT_LE(frames - framesFrom, steps * 3 + 2);
  EXPECT_TRUE(ringShown) << "the key woke the loop";
  EXPECT_EQ(sceneAfter, "ModeSelectScene");
  EXPECT_GT(shownAfter, shownBefore) << "and the ring was drawn";
}
