// One frame of the sequence menu while its cards glide from sequence to sequence, headless.
//
// Frames are drawn with the NullRenderer: the whole draw walk of the menu runs (cards, thumbnails,
// reward boxes, labels measured for fitting), only the pixel fill of a real backend is left out.
#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "game/GameController.h"
#include "input/InputHandler.h"
#include "model/LevelLoader.h"
#include "model/SequenceLoader.h"
#include "model/Thumbnails.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/SceneBuilders.h"
#include "ui/menus/SequenceSelection.h"

namespace {

using namespace mavrel;

void BM_SequenceMenuGlideFrame(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  engine::Log::SetConsole(false);
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  engine::Clock::Set({2024, 5, 1, 12, 0, 0});
  engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
  model::LevelLoader::LoadFromFolder(engine::Resources::Root());
  model::LevelLoader::LoadLevelThumbnails(model::Thumbnails::BuildAll());
  model::SequenceLoader::LoadFromFolder(engine::Resources::Root());
  for (int n = 2; n <= model::SequenceLoader::maxSequenceNumber(); n += 2)
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceUnlockState.KeyFor(n), 1);

  {
    engine::Scene scene;
    engine::NullRenderer renderer(1080, 1920);
    engine::Node& controller = scene.Root().AddChild("GameController");
    controller.AddComponent<game::GameController>();
    controller.AddComponent<input::InputHandler>();
    controller.AddComponent<engine::UiEventSystem>();
    engine::Node& canvas = controller.AddChild("Canvas");
    canvas.AddComponent<engine::Canvas>();
    ui::BuildMenuBackground(canvas);
    ui::BuildLevelSelectScene(canvas);
    scene.Frame(1.0 / 60, &renderer);
    ui::HistoryApi::RootChangeTo<ui::LevelSelectScene>();
    for (int i = 0; i < 30; ++i) scene.Frame(1.0 / 60, &renderer);

    // Back and forth between the first sequences: every glide re-labels the cards on its way.
    bool forward = true;
    auto& motion = ui::SequenceSelection::Motion();
    for (auto _ : state) {
      if (motion.targetReached) {
        int target = motion.targetSequence;
        if (target >= 5) forward = false;
        if (target <= 1) forward = true;
        if (forward) ui::SequenceSelection::SetToNext();
        else ui::SequenceSelection::SetToPrevious();
      }
      scene.Frame(1.0 / 60, &renderer);
    }
  }
}
BENCHMARK(BM_SequenceMenuGlideFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
