// When the scene needs its next frame, how a window's loop rests until then, and the display list
// that leaves unchanged frames and hidden calls undrawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/DisplayList.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/RenderContext.h"
#include "engine/platform/headless/HeadlessBackend.h"

using namespace mavrel::engine;

namespace {

// Asks for frames as told, and counts its updates (also into `tally`, which outlives the scene).
struct Mover : Component {
  bool moving = false;
  double wakeIn = -1;
  int updates = 0;
  int* tally = nullptr;  // counts on past the component's end (a run destroys the scene's tree)
  void OnUpdate() override {
    ++updates;
    if (tally) ++*tally;
    if (moving) scene().RequestFrame();
    if (wakeIn >= 0) scene().RequestFrameAt(time().realtimeSinceStartup + wakeIn);
  }
};

Routine WaitThenMark(float seconds, bool real, bool* done) {
  co_yield real ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds);
  *done = true;
}

// A coloured square under a canvas, drawn straight through the renderer as the UI kit's images are.
struct Box : Component {
  Color color{};
  void OnRender(RenderContext& ctx) override {
    const float a = color.a * ctx.opacity;
    if (a > 0) ctx.renderer.FillRect(ctx.CanvasToScreen(Rect{0, 0, 100, 100}), color.WithAlpha(a));
  }
};

// A pixel target that records what reaches it.
struct PixelTarget : NullRenderer {
  std::vector<std::string> calls;
  int presents = 0;
  bool opaqueArt = true;
  bool DrawsPixels() const override { return true; }
  bool IsOpaque(const Sprite&) const override { return opaqueArt; }
  void FillRect(const Rect&, Color) override { calls.push_back("rect"); }
  void DrawSprite(const Sprite& s, const Rect&, Color, float) override { calls.push_back("sprite " + s.name); }
  void Present() override { ++presents; }
};

// A backend that rests like a window, on a clock of its own.
struct RestingBackend : HeadlessBackend {
  RestingBackend() : HeadlessBackend(std::make_unique<PixelTarget>()) {}
  std::vector<double> rests;
  bool CanRest() const override { return true; }
  double Rest(double seconds) override {
    rests.push_back(seconds);
    return std::isinf(seconds) ? 100.0 : seconds;  // nothing comes: it sleeps the whole time
  }
  PixelTarget& Target() { return static_cast<PixelTarget&>(*GetRenderer()); }
};

}  // namespace

TEST(Rest, TheNextFrameIsDueAtOnceOnlyWhileSomethingMoves) {
  Scene scene;
  auto& mover = scene.Root().AddChild("Mover").AddComponent<Mover>();
  scene.Frame(0.016);
  scene.Frame(0.016);
  EXPECT_EQ(scene.NextFrameDue(), Scene::NEVER);

  mover.moving = true;
  scene.Frame(0.016);
  EXPECT_LE(scene.NextFrameDue(), scene.time().realtimeSinceStartup);

  mover.moving = false;
  mover.wakeIn = 3;
  scene.Frame(0.016);
  EXPECT_NEAR(scene.NextFrameDue(), scene.time().realtimeSinceStartup + 3, 1e-9);
}

TEST(Rest, RoutinesWaitingForSecondsSetTheWakeAndOthersKeepFramesComing) {
  Scene scene;
  auto& owner = scene.Root().AddChild("Owner").AddComponent<Mover>();
  bool gameDone = false, realDone = false;
  scene.StartRoutine(owner, WaitThenMark(2, false, &gameDone));
  scene.Frame(0.016);  // the new component starts: that frame asks for the next one
  scene.Frame(0.016);
  EXPECT_NEAR(scene.NextFrameDue(), scene.time().realtimeSinceStartup + 2 - 0.032, 1e-6);

  scene.time().timeScale = 0.5f;  // game seconds pass at half speed: twice as long in real time
  scene.Frame(0.016);
  EXPECT_NEAR(scene.NextFrameDue(), scene.time().realtimeSinceStartup + (2 - 0.032 - 0.008) / 0.5, 1e-5);
  scene.time().timeScale = 1;

  scene.StartRoutine(owner, WaitThenMark(0.5f, true, &realDone));
  scene.Frame(0.016);
  EXPECT_NEAR(scene.NextFrameDue(), scene.time().realtimeSinceStartup + 0.5 - 0.016, 1e-6);

  scene.StartRoutine(owner, [](bool* flag) -> Routine {
    while (!*flag) co_yield Wait::NextFrame();
  }(&gameDone));
  scene.Frame(0.016);
  EXPECT_LE(scene.NextFrameDue(), scene.time().realtimeSinceStartup);
}

TEST(Rest, AWindowLoopSleepsUntilTheWakeAndCatchesUpWithoutDrawing) {
  Scene scene;
  RestingBackend backend;
  auto& owner = scene.Root().AddChild("Owner").AddComponent<Mover>();
  int updates = 0;
  owner.tally = &updates;
  Node& canvas = scene.Root().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  auto& box = canvas.AddChild("Box").AddComponent<Box>();
  box.color = Color{1, 0, 0, 1};
  bool done = false;
  scene.StartRoutine(owner, WaitThenMark(5, false, &done));

  Application app(backend, scene);
  RunOptions run;
  run.frames = 6;
  app.Run(run);
  // Frame 1 draws; frame 2 looks the same, so it is not drawn; then the loop sleeps until the
  // routine's time, catches up in a frame of its own, and runs on.
  EXPECT_TRUE(done);
  EXPECT_EQ(backend.Target().presents, 1);
  ASSERT_FALSE(backend.rests.empty());
  EXPECT_NEAR(backend.rests.front(), 5 - 2 / 60.0, 1e-3);
  EXPECT_GE(scene.time().time, 5.0f);
  EXPECT_GT(updates, 6);  // the catch-up frames ran the components too
}

// A slow fade asks for 30 frames a second: a window's loop sleeps between them although each changes
// the picture, and an animator without a pace of its own keeps every frame coming.
TEST(Rest, APacedAnimatorSleepsBetweenItsFramesThoughThePictureChanges) {
  for (const float pace : {30.0f, 0.0f}) {
    SCOPED_TRACE(pace);
    Scene scene;
    RestingBackend backend;
    Node& canvas = scene.Root().AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    auto& box = canvas.AddChild("Box").AddComponent<Box>();
    auto& fade = box.node().AddComponent<Animator>();
    fade.framesPerSecond = pace;
    AnimationClip clip{"Fade", 1.6f, true, "", {}, {}};
    clip.tracks.push_back(AnimationTrack{[&box](float a) { box.color = Color{1, 0, 0, a}; }, {{0, 1}, {0.8f, 0.35f}, {1.6f, 1}}});
    fade.AddState(std::move(clip));
    fade.Play("Fade");

    Application app(backend, scene);
    RunOptions run;
    run.frames = 20;
    app.Run(run);
    if (pace > 0) {
      ASSERT_GE(backend.rests.size(), 15u);
      for (size_t i = 2; i < backend.rests.size(); ++i) EXPECT_NEAR(backend.rests[i], 1 / 30.0, 1e-3) << i;
      EXPECT_EQ(backend.Target().presents, 20) << "every frame of the fade changes the picture";
    } else {
      EXPECT_TRUE(backend.rests.empty()) << "no rest between frames";
    }
  }
}

TEST(Rest, HeadlessRunsNeverRestAndDrawEveryFrame) {
  Scene scene;
  HeadlessBackend backend(std::make_unique<PixelTarget>());
  scene.Root().AddChild("Canvas").AddComponent<Canvas>();
  Application app(backend, scene);
  RunOptions run;
  run.frames = 5;
  app.Run(run);
  EXPECT_EQ(static_cast<PixelTarget*>(backend.GetRenderer())->presents, 5);
  EXPECT_FLOAT_EQ(scene.time().time, 5 / 60.0f);
}

TEST(DisplayListTest, CallsHiddenByAnOpaqueCoverOfTheWholeOutputAreNotReplayed) {
  Sprite art;
  art.name = "art";
  art.file = "art.svg";
  PixelTarget target;
  DisplayList list;
  list.Begin(target);
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  list.DrawSprite(art, {-5, -5, 2000, 3000}, Color{1, 1, 1, 1});  // covers the 1080 x 1920 output
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  list.Replay();
  EXPECT_EQ(target.calls, (std::vector<std::string>{"sprite art", "rect"}));
  const uint64_t first = list.Fingerprint();

  // Not a cover: translucent, clipped, or art that may have holes.
  auto replayed = [&](auto record) {
    PixelTarget t;
    DisplayList l;
    record(l, t);
    l.Replay();
    return t.calls.size();
  };
  EXPECT_EQ(replayed([&](DisplayList& l, PixelTarget& t) {
              l.Begin(t);
              l.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
              l.DrawSprite(art, {-5, -5, 2000, 3000}, Color{1, 1, 1, 0.5f});
            }),
            2u);
  EXPECT_EQ(replayed([&](DisplayList& l, PixelTarget& t) {
              l.Begin(t);
              l.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
              l.SetClip({0, 0, 100, 100});
              l.FillRect({0, 0, 1080, 1920}, Color{1, 1, 1, 1});
            }),
            2u);
  EXPECT_EQ(replayed([&](DisplayList& l, PixelTarget& t) {
              t.opaqueArt = false;
              l.Begin(t);
              l.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
              l.DrawSprite(art, {-5, -5, 2000, 3000}, Color{1, 1, 1, 1});
            }),
            2u);

  // The same calls give the same fingerprint; a moved one does not.
  list.Begin(target);
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  list.DrawSprite(art, {-5, -5, 2000, 3000}, Color{1, 1, 1, 1});
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  EXPECT_EQ(list.Fingerprint(), first);
  list.Begin(target);
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  list.DrawSprite(art, {-5, -5, 2000, 3000}, Color{1, 1, 1, 1});
  list.FillRect({1, 0, 10, 10}, Color{1, 1, 1, 1});
  EXPECT_NE(list.Fingerprint(), first);
}

// A window of another shape draws inside the letterboxed frame's clip: a clear under that clip
// still fills the whole output, so what came before it stays hidden, and the calls after it are
// replayed within the clip that holds for them.
TEST(DisplayListTest, AClearUnderTheFramesClipHidesWhatCameBeforeAndKeepsTheClip) {
  struct ClipTarget : PixelTarget {
    void Clear(Color) override { calls.push_back("clear"); }
    void SetClip(const Rect& r) override {
      calls.push_back("clip " + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.w)));
    }
    void ClearClip() override { calls.push_back("unclip"); }
  } target;
  DisplayList list;
  list.Begin(target);
  list.FillRect({0, 0, 10, 10}, Color{1, 1, 1, 1});
  list.SetClip({420, 0, 240, 1920});
  list.Clear(Color{0, 0, 0, 1});
  list.FillRect({0, 0, 1080, 1920}, Color{1, 1, 1, 1});
  list.ClearClip();
  EXPECT_EQ(list.HiddenCount(), 2u);
  list.Replay();
  EXPECT_EQ(target.calls, (std::vector<std::string>{"clip 420,240", "clear", "rect", "unclip"}));
}

TEST(Screenshots, ThePictureOfAFrameIsNamedWithItsFrameWhenThereAreSeveral) {
  struct Case {
    const char* path;
    long frame;
    bool several, whole;
    const char* name;
  };
  for (const Case& c : {Case{"shot.png", 600, false, false, "shot.png"}, Case{"shot.png", 600, true, false, "shot-600.png"},
                        Case{"shots/a.b/shot.png", 7, true, true, "shots/a.b/shot-7-whole.png"},
                        Case{"shots/a.b/shot", 7, false, true, "shots/a.b/shot-whole"}}) {
    EXPECT_EQ(ScreenshotPath(c.path, c.frame, c.several, c.whole), c.name);
  }
}

// In a window that keeps its picture, screenshots leave the window's drawing as it always is (only
// what changed) and write beside each picture the same frame drawn whole; a picture waits for the
// first frame whose art is all made.
TEST(Screenshots, AWindowIsPicturedAsItDrawsBesideTheFrameDrawnWhole) {
  struct Picture : PixelTarget {
    std::vector<std::string>* saved = nullptr;
    int standIns = 0;  // frames yet to be shown with art still being made
    bool KeepsPicture() const override { return true; }
    bool HasStaleAreas() const override { return standIns > 0; }
    void TakeStaleAreas(std::vector<PixelRect>& into) override {
      if (standIns > 0) into.push_back({0, 0, 10, 10});
    }
    void Present() override {
      ++presents;
      if (standIns > 0) --standIns;
    }
    void PresentAreas(const std::vector<PixelRect>&) override { Present(); }
    bool SaveScreenshot(const std::string& path) override {
      saved->push_back(path + " after " + std::to_string(presents));
      return true;
    }
  };
  struct Window : HeadlessBackend {
    explicit Window(std::unique_ptr<Renderer> picture) : HeadlessBackend(std::move(picture)) {}
    bool Headless() const override { return false; }
    bool CanRest() const override { return true; }
    double Rest(double seconds) override { return seconds; }
  };
  std::vector<std::string> saved;
  auto picture = std::make_unique<Picture>();
  picture->saved = &saved;
  picture->standIns = 4;
  Window backend(std::move(picture));
  int wholes = 0;
  Picture* wholePicture = nullptr;
  backend.HeadlessDevice().pictureRenderer = [&](int, int) {
    ++wholes;
    auto whole = std::make_unique<Picture>();
    whole->saved = &saved;
    wholePicture = whole.get();
    return whole;
  };
  Scene scene;
  scene.Root().AddChild("Mover").AddComponent<Mover>().moving = true;
  Node& canvas = scene.Root().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  auto& box = canvas.AddChild("Box").AddComponent<Box>();
  box.color = Color{1, 0, 0, 1};

  Application app(backend, scene);
  RunOptions run;
  run.frames = 8;
  run.screenshot = "shot.png";
  run.screenshotFrames = {2, 6};
  EXPECT_EQ(app.Run(run), 0);
  // Frame 2 still shows stand-ins, drawn again until the fourth frame, where it is taken; frame 6
  // looks like frame 4 and is not drawn again, but it is taken at once.
  EXPECT_EQ(saved, (std::vector<std::string>{"shot-2.png after 4", "shot-2-whole.png after 0", "shot-6.png after 4",
                                             "shot-6-whole.png after 0"}));
  EXPECT_EQ(wholes, 1);
  ASSERT_NE(wholePicture, nullptr);
  EXPECT_EQ(wholePicture->calls, (std::vector<std::string>{"rect", "rect", "rect", "rect"})) << "each drawn frame, whole";
}
