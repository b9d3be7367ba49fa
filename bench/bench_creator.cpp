// The level creator's frames: one drawn through SDL's software renderer off-screen while the picture
// list glides, the frame in which a picture arrives on the card (its fewest moves are solved on the
// worker, so the frame only copies the picture's shuffles), and what the worker does for a picture,
// which the frame would otherwise have waited for.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/LevelCreatorScene.h"
#include "core/LevelCreatorMessages.h"
#include "core/MessageBus.h"
#include "devtools/CreateLevelCardController.h"
#include "devtools/ImageButtonScrollArea.h"
#include "devtools/ShuffleDifficulties.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "model/LevelLoader.h"
#include "model/Solver.h"

namespace {

using namespace mavrel;

// The creator on the shipped assets with six pictures on its card.
struct CreatorBench {
  engine::Context context;  // each benchmark runs in a fresh game context
  engine::ContextScope scope{context};
  std::unique_ptr<engine::Scene> scene;
  devtools::CreateLevelCardController* card = nullptr;
  devtools::ImageButtonScrollArea* list = nullptr;
  engine::ScrollView* view = nullptr;

  CreatorBench() {
    engine::Log::SetConsole(false);
    engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
    scene = std::make_unique<engine::Scene>();
    app::BuildLevelCreatorScene(*scene, nullptr, "/nonexistent/levels");
    scene->Frame(1.0 / 60);
    card = scene->Root().GetComponentInChildren<devtools::CreateLevelCardController>();
    list = scene->Root().GetComponentInChildren<devtools::ImageButtonScrollArea>();
    view = list->node().GetComponent<engine::ScrollView>();
  }
  ~CreatorBench() { scene->Quit(); }
  void Add(int picture) {
    auto* button = static_cast<devtools::ImageButton*>(list->buttons[static_cast<size_t>(picture - 1)]);
    game::MessageBus::Broadcast<game::AddImageToLevelMessage>(button->attachedImageData);
  }
};

void BM_CreatorFrameDrawn(benchmark::State& state) {
  const bool scrolling = state.range(0) != 0;
  CreatorBench bench;
  std::unique_ptr<engine::Renderer> renderer = engine::sdl::CreateOffscreenRenderer(1080, 1920);
  if (!renderer) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (int picture = 1; picture <= 6; ++picture) bench.Add(picture);
  bench.card->Difficulties().WaitIdle();
  for (int i = 0; i < 10; ++i) bench.scene->Frame(1.0 / 60, renderer.get());
  float offset = 0;
  for (auto _ : state) {
    // Scrolling, the list moves a little every frame, so every frame draws rows that just came into view.
    if (scrolling) {
      offset = offset + 37 > bench.view->MaxOffset() ? 0 : offset + 37;
      bench.view->SetOffset(offset);
    }
    bench.scene->Frame(1.0 / 60, renderer.get());
    renderer->Present();
  }
}
BENCHMARK(BM_CreatorFrameDrawn)->ArgName("scrolling")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CreatorFrameAddingAPicture(benchmark::State& state) {
  CreatorBench bench;
  const int pictures = static_cast<int>(bench.list->buttons.size());
  int next = 0;
  for (auto _ : state) {
    // A picture not asked for before (until every one was), then the frame that shows it.
    bench.Add(next % pictures + 1);
    bench.scene->Frame(1.0 / 60);
    state.PauseTiming();
    bench.card->OnRemoveImageFromLevel(0);
    ++next;
    state.ResumeTiming();
  }
  bench.card->Difficulties().WaitIdle();
}
BENCHMARK(BM_CreatorFrameAddingAPicture)->Unit(benchmark::kMicrosecond)->Iterations(42);

// What the worker does for one picture: its distance table, then every line of every shuffle file.
void BM_PictureDifficultiesOnTheWorker(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  engine::Log::SetConsole(false);
  model::LevelLoader::LoadFromFolder(MAVREL_SOURCE_DIR "/assets");
  const int picture = static_cast<int>(state.range(0));
  model::LevelPtr level = model::LevelLoader::FindPicture(picture);
  std::vector<std::pair<int, model::SolverTiles>> lines;
  for (const auto& [number, shuffles] : model::LevelLoader::shuffles())
    if (number.level == picture)
      for (const auto& shuffle : shuffles) lines.emplace_back(number.difficulty, shuffle->ListTiles());
  for (auto _ : state) {
    model::Solver solver(level->size(), level->ListTiles(), devtools::ShuffleDifficulties::TABLE_BUDGET);
    int total = 0;
    for (const auto& [difficulty, tiles] : lines)
      total += solver.Distance(tiles, difficulty + devtools::ShuffleDifficulties::SLACK);
    benchmark::DoNotOptimize(total);
  }
  state.SetLabel("picture " + std::to_string(picture) + ", " + std::to_string(lines.size()) + " shuffles");
}
BENCHMARK(BM_PictureDifficultiesOnTheWorker)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
