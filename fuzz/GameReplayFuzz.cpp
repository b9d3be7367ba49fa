// Fuzzes the whole headless game with a replay: whatever input the replay reader takes in is played
// into a fresh game scene (on the shipped content, a store in memory, a fixed clock and seed) for up
// to a minute of game time, through the input the backends fill, as `--headless --replay` plays it.
#include <algorithm>
#include <memory>

#include "app/GameScene.h"
#include "engine/Clock.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/platform/headless/Replay.h"
#include "fuzz/FuzzSupport.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;

namespace {
constexpr long MAX_FRAMES = 60 * 60;  // a minute of play at most per input
constexpr long AFTER_LAST = 120;      // and two seconds after the last event, for what it set off
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Replay replay;
  try {
    replay = engine::ParseReplay(fuzz::AsText(data, size), "fuzz.replay");
  } catch (const engine::ReplayError&) {
    return 0;
  }
  auto script = engine::MakeReplayScript(replay);
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  engine::Clock::Set({2025, 6, 1, 10, 0, 0});
  engine::Random::Seed(7);
  engine::Device::ClearQuit();
  {
    auto scene = std::make_unique<engine::Scene>();
    scene->input().screenWidth = 540;
    scene->input().screenHeight = 960;
    if (app::BuildGameScene(*scene, {})) {
      const long frames = std::min(MAX_FRAMES, replay.LastFrame() + AFTER_LAST);
      for (long frame = 1; frame <= frames && !engine::Device::QuitRequested(); ++frame) {
        scene->input().BeginFrame();
        script(scene->input(), frame);
        scene->Frame(1.0 / 60.0);
      }
    }
    scene->Quit();
  }
  ui::Scenes::Reset();
  ui::HistoryApi::Reset();
  engine::Prefs::SetCurrent(nullptr);
  return 0;
}
