// Frames drawn through the real SDL software renderer into an off-screen 1080 x 1920 target: the
// splash, the sequence menu while its cards glide, a board while a row is dragged, and the menu
// background's cross-fade. Each reports the time of a whole frame (logic, drawing and present), the
// worst frame seen, and the allocations per frame; each runs twice, drawing every frame whole
// (changes_only:0, as headless runs do) and drawing only what changed (changes_only:1, as a window
// does).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "app/BoardScene.h"
#include "app/GameScene.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/menus/BackgroundFadeController.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/SequenceSelection.h"
#include "tests/support/allocations/CountingAllocator.h"


namespace {

using namespace mavrel;

// A fresh store, clock and seed, the assets of the source tree, and an off-screen target.
struct DrawingWorld {
  engine::Context context;  // each benchmark runs in a fresh game context
  engine::ContextScope scope{context};
  engine::Prefs prefs;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Scene> scene;

  explicit DrawingWorld(bool changesOnly = false) {
    engine::Log::SetConsole(false);
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(1);
    engine::Clock::Set({2025, 1, 1, 12, 0, 0});
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    ui::SequenceSelection::Reset();
    renderer = engine::sdl::CreateOffscreenRenderer(1080, 1920);
    scene = std::make_unique<engine::Scene>();
    scene->SetDrawOnlyChanges(changesOnly);
  }
  ~DrawingWorld() {
    scene->Quit();
    scene.reset();
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    ui::SequenceSelection::Reset();
    engine::Prefs::SetCurrent(nullptr);
    engine::Clock::UseSystem();
  }
  void Frame() {
    scene->Frame(1.0 / 60.0, renderer.get());
    if (!scene->FrameDrawn()) return;
    if (scene->ChangedAreas().empty()) renderer->Present();
    else renderer->PresentAreas(scene->ChangedAreas());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

// Times each frame of the loop and counts its allocations; `step` runs one frame.
template <class Step>
void Measure(benchmark::State& state, Step step) {
  double worst = 0;
  const long before = testsupport::AllocationCount();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    step();
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const long allocations = testsupport::AllocationCount() - before;
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["worst_ms"] = worst;
}

void BM_DrawSplash(benchmark::State& state) {
  DrawingWorld world(state.range(0) != 0);
  if (!world.renderer) return state.SkipWithError("no off-screen renderer");
  app::BuildGameScene(*world.scene, {});
  world.Frames(300);  // past the invitation's fade-in: the text blinks
  Measure(state, [&] { world.Frame(); });
}
BENCHMARK(BM_DrawSplash)->ArgName("changes_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_DrawSequenceMenuGlide(benchmark::State& state) {
  DrawingWorld world(state.range(0) != 0);
  if (!world.renderer) return state.SkipWithError("no off-screen renderer");
  for (int n = 2; n <= 8; n += 2)
    world.prefs.SetInt(progress::PuzzlePlayerStats::sequenceUnlockState.KeyFor(n), 1);
  app::BuildGameScene(*world.scene, {});
  world.Frames(2);
  ui::HistoryApi::RootChangeTo<ui::LevelSelectScene>();
  world.Frames(120);
  bool forward = true;
  auto& motion = ui::SequenceSelection::Motion();
  auto step = [&] {
    if (motion.targetReached) {
      const int target = motion.targetSequence;
      if (target >= 5) forward = false;
      if (target <= 1) forward = true;
      if (forward) ui::SequenceSelection::SetToNext();
      else ui::SequenceSelection::SetToPrevious();
    }
    world.Frame();
  };
  for (int i = 0; i < 240; ++i) step();  // every card and thumbnail seen once
  Measure(state, step);
}
BENCHMARK(BM_DrawSequenceMenuGlide)->ArgName("changes_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_DrawBoardMidDrag(benchmark::State& state) {
  DrawingWorld world(state.range(0) != 0);
  if (!world.renderer) return state.SkipWithError("no off-screen renderer");
  if (!app::BuildBoardScene(*world.scene, "12-3", nullptr)) return state.SkipWithError("no board 12-3");
  world.Frames(60);
  // A finger goes down on a row and keeps sliding it left and right, never letting go.
  long frame = 0;
  const engine::Vec2 start{540, 1000};
  auto step = [&] {
    engine::InputState& input = world.scene->input();
    input.BeginFrame();
    const float x = start.x + 180 * std::sin(static_cast<float>(frame) * 0.05f);
    input.mouse.present = true;
    input.mouse.position = {x, start.y};
    input.mouse.pressed[0] = frame == 0;
    input.mouse.held[0] = true;
    ++frame;
    world.Frame();
  };
  for (int i = 0; i < 60; ++i) step();
  Measure(state, step);
}
BENCHMARK(BM_DrawBoardMidDrag)->ArgName("changes_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_DrawBackgroundCrossFade(benchmark::State& state) {
  DrawingWorld world(state.range(0) != 0);
  if (!world.renderer) return state.SkipWithError("no off-screen renderer");
  app::BuildGameScene(*world.scene, {});
  world.Frames(2);
  ui::HistoryApi::RootChangeTo<ui::ModeSelectScene>();
  world.Frames(60);
  // The fade steps every frame instead of twice a second, and a new pair starts every 100 frames.
  auto* fader = world.scene->Root().GetComponentInChildren<ui::BackgroundFadeController>();
  if (!fader) return state.SkipWithError("no background fader");
  fader->timeBetweenFades = 0;
  fader->fadeDelay = 0;
  world.scene->Frame(9.0, world.renderer.get());  // the rest that was already under way ends
  world.Frames(200);  // every gradient blended in once, so their rasters are made before the count
  Measure(state, [&] { world.Frame(); });
}
BENCHMARK(BM_DrawBackgroundCrossFade)->ArgName("changes_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
