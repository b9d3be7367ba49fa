// Shared set-up of the audio tests: the shipped audio project, an in-memory store and a scene stepped at a fixed rate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/MusicTransitionController.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/Context.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"

namespace mavrel::audio::test {

inline std::string ProjectFolder() { return std::string(MAVREL_SOURCE_DIR) + "/assets/Audio"; }

// An engine built from the shipped project, current while it lives when made inside a test (an
// engine shared by a whole suite is made current by each test); clips stay silent unless asked.
struct TestAudio {
  engine::AudioEngine engine;
  std::vector<std::string> posted;
  explicit TestAudio(bool synthesise = false) {
    engine::AudioSettings settings;
    settings.folder = ProjectFolder();
    settings.synthesise = synthesise;
    loaded = engine.Load(settings);
    engine.onPost = [this](std::string_view name) { posted.emplace_back(name); };
    if (engine::Context::CurrentOrNull()) engine::Audio::SetCurrent(&engine);
  }
  ~TestAudio() {
    if (engine::Context::CurrentOrNull()) engine::Audio::SetCurrent(nullptr);
  }
  bool loaded = false;
};

// The scene of the sound singletons, stepped in frames of a fixed length.
struct SoundScene {
  static constexpr double FRAME = 0.05;
  engine::Prefs prefs;
  engine::Scene scene;
  engine::Node* node = nullptr;
  SoundManager* sound = nullptr;
  MusicTransitionController* music = nullptr;

  SoundScene() { engine::Prefs::SetCurrent(&prefs); }
  // Adds the components (after the test has set up the store); runs the first frame.
  void Build() {
    node = &scene.Root().AddChild("Audio");
    sound = &node->AddComponent<SoundManager>();
    music = &node->AddComponent<MusicTransitionController>();
    scene.Frame(FRAME);
  }
  void Run(double seconds) {
    for (long n = std::lround(seconds / FRAME); n > 0; --n) scene.Frame(FRAME);
  }
};

// The largest absolute sample.
inline float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace mavrel::audio::test
