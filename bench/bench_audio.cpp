// Audio costs: synthesising the shipped project at start-up, and one device callback of the full mix.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/audio/Audio.h"
#include "engine/Log.h"

namespace {

using namespace mavrel::engine;

AudioSettings Shipped(bool synthesise) {
  AudioSettings s;
  s.folder = std::string(MAVREL_SOURCE_DIR) + "/assets/Audio";
  s.synthesise = synthesise;
  return s;
}

// Every clip of the project, on all cores, as the game does before its first frame.
void BM_SynthesiseShippedProject(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  Log::SetConsole(false);
  for (auto _ : state) {
    AudioEngine engine;
    engine.Load(Shipped(true));
    benchmark::DoNotOptimize(engine.SynthesisSeconds());
  }
}
BENCHMARK(BM_SynthesiseShippedProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// One 512-frame callback (about 11 ms of sound) with every music layer playing, a blend running
// and a dozen effects sounding at once.
void BM_RenderCallbackFullMix(benchmark::State& state) {
  mavrel::engine::Context context;  // each benchmark runs in a fresh game context
  mavrel::engine::ContextScope scope(context);
  Log::SetConsole(false);
  AudioEngine engine;
  engine.Load(Shipped(true));
  engine.PostEvent("Music/1/Play All");
  engine.PostEvent("Music/Pause/Play");
  engine.Mixer().FindSnapshot("Game1Hurry").TransitionTo(3600);
  const std::vector<std::string> names = engine.EventNames();
  std::vector<float> out(512 * AUDIO_CHANNELS);
  size_t next = 0;
  for (auto _ : state) {
    // Keep about a dozen effects going.
    if (engine.Renderer().ActiveVoices() < 12) engine.PostEvent(names[next++ % names.size()]);
    engine.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_RenderCallbackFullMix);

}  // namespace
