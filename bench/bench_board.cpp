// Frames of a long scripted drag on a 4 x 4 board, headless: the time of one frame and the heap
// allocations per frame (counted by the replaced global operator new below; the goal is none).
//
// Frames are drawn with the NullRenderer: the whole draw walk runs (every tile, the trail), only
// the pixels are not made, since the benchmarks link no SDL.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "board/BoardBuilder.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileAreaController.h"
#include "board/TilePoolBehaviour.h"
#include "engine/Context.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "input/InputHandler.h"
#include "model/LevelDefinition.h"
#include "model/LevelShufflePair.h"
#include "core/PictureMessages.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacements of the global allocation functions (malloc underneath, so free is right).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace mavrel;

// The board with its controller, input handler and camera, as the game builds it.
struct BoardBench {
  engine::Prefs prefs;  // in memory
  engine::Scene scene;
  engine::HeadlessBackend* backend;
  std::unique_ptr<engine::HeadlessBackend> owned;
  std::unique_ptr<engine::Application> app;
  engine::Camera* camera = nullptr;
  board::Board board;

  BoardBench() {
    engine::Log::SetConsole(false);
    engine::Prefs::SetCurrent(&prefs);
    owned = std::make_unique<engine::HeadlessBackend>(std::make_unique<engine::NullRenderer>(1080, 1920));
    backend = owned.get();
    engine::Node& cameraNode = scene.Root().AddChild("Main Camera");
    cameraNode.transform().localPosition = {1.5f, 1.5f, -10};
    camera = &cameraNode.AddComponent<engine::Camera>();
    camera->orthographicSize = 4.2666667f;
    scene.SetMainCamera(camera);
    engine::Node& gc = scene.Root().AddChild("GameController");
    auto& controller = gc.AddComponent<game::GameController>();
    auto& input = gc.AddComponent<input::InputHandler>();
    input.ObjectDetectorType = input::NodeDetectorTypes::RAYCAST3D;
    board::BoardArt art;
    for (int k = 1; k <= 16; ++k) art.patterns.push_back(std::make_shared<engine::Sprite>());
    art.tileBackground = std::make_shared<engine::Sprite>();
    board = board::BuildBoard(gc, art);
    app = std::make_unique<engine::Application>(*backend, scene);
    app->Step();
    board.tileArea->transform().localPosition = board.tileAreaController->screenCenter;
    model::LevelShufflePair pair(model::LevelNumber(1, 1),
                                 std::make_shared<const model::LevelDefinition>(1, "0,1,2,0,3,4,5,6,0,7,8,0,0,9,10,0"),
                                 std::make_shared<const model::LevelDefinition>(1, "0,2,1,0,4,3,5,6,0,8,7,0,0,10,0,9"));
    controller.Broadcast<game::StartNextLevelMessage>(pair);
    for (int i = 0; i < 120; ++i) app->Step();
  }
  ~BoardBench() { scene.Quit(); }

  engine::Vec2 Screen(float x, float y) const { return camera->WorldToScreen({x, y, 0}, 1080, 1920); }
};

// The pointer holds tile (1, 1) and sweeps its row back and forth by up to three tiles, forever.
void SweepingDrag(engine::InputState& input, long frame, engine::Vec2 start, long firstFrame) {
  long f = frame - firstFrame;
  input.mouse.present = true;
  input.mouse.pressed[0] = f == 0;
  input.mouse.held[0] = true;
  input.mouse.position = {start.x + 3 * 225.0f * std::sin(static_cast<float>(f) * 0.05f), start.y};
}

void BM_LongDragFrame(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  BoardBench bench;
  const engine::Vec2 start = bench.Screen(1, 1);
  const long first = bench.scene.time().frameCount + 1;
  bench.backend->inputScript = [start, first](engine::InputState& input, long frame) {
    SweepingDrag(input, frame, start, first);
  };
  for (int i = 0; i < 30; ++i) bench.app->Step();  // the drag is under way, the trail full
  if (!bench.board.gridControllerBehaviour->gridController()->activeContainer())
    state.SkipWithError("the drag did not start");
  long allocations = 0;
  for (auto _ : state) {
    long before = gAllocations.load(std::memory_order_relaxed);
    bench.app->Step();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["tiles_in_use"] = bench.board.tilePool->GetUsedCount();
}
BENCHMARK(BM_LongDragFrame);

// A whole gesture: press, 40 frames of movement, release (the model update and the new spawn).
void BM_DragGesture(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  BoardBench bench;
  const engine::Vec2 start = bench.Screen(1, 2);
  long phase = 0;
  bench.backend->inputScript = [start, &phase](engine::InputState& input, long) {
    long f = phase % 42;
    input.mouse.present = true;
    input.mouse.pressed[0] = f == 0;
    input.mouse.released[0] = f == 41;
    input.mouse.held[0] = f < 41;
    input.mouse.position = {start.x + 225.0f * 1.1f * static_cast<float>(std::min<long>(f, 40)) / 40.0f, start.y};
    ++phase;
  };
  long allocations = 0, gestures = 0;
  for (auto _ : state) {
    long before = gAllocations.load(std::memory_order_relaxed);
    for (int i = 0; i < 42; ++i) bench.app->Step();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
    ++gestures;
    game::Globals::touchEnabled = true;  // a solved board would switch it off for its wobble
  }
  state.counters["allocs_per_gesture"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(gestures));
  state.counters["frames_per_gesture"] = 42;
}
BENCHMARK(BM_DragGesture)->Unit(benchmark::kMicrosecond);

}  // namespace
