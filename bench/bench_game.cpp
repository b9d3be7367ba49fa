// One frame of the whole game scene during play: the bot drags lines on the board of sequence 1,
// headless, with the draw walk running through a renderer that draws nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameScene.h"
#include "devtools/AutoplayBot.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "ui/kit/Scenes.h"

namespace {

using namespace mavrel;

void BM_GameSceneFrameDuringPlay(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  engine::Log::SetConsole(false);
  engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  engine::Random::Seed(5);
  engine::NullRenderer renderer(1080, 1920);
  auto scene = std::make_unique<engine::Scene>();
  app::BuildGameScene(*scene, {});
  auto& bot = scene->Root().AddChild("AutoplayBot").AddComponent<devtools::AutoplayBot>();
  bot.sequencesToComplete = 25;
  auto frame = [&] {
    scene->input().BeginFrame();
    bot.FeedInput(scene->input());
    scene->Frame(1.0 / 60.0, &renderer);
  };
  for (int i = 0; i < 20000 && ui::Scenes::LastShownScene().Name() != "GameRootScene"; ++i) frame();
  if (ui::Scenes::LastShownScene().Name() != "GameRootScene") {
    state.SkipWithError("the bot did not reach the board");
    return;
  }
  for (auto _ : state) {
    frame();
    // Keep measuring play: a finished run is started again by the bot from the menus.
    if (engine::Device::QuitRequested()) engine::Device::ClearQuit();
  }
  scene->Quit();
}
BENCHMARK(BM_GameSceneFrameDuringPlay)->Iterations(3000);

}  // namespace
