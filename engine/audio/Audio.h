// The audio engine: the sound-event bank over the mixer and renderer, and the process-wide access to it.
//
// Threads: everything but Render runs on the main thread. Render is called by the output device's
// thread (or by a test, offline); it only reads clips that live as long as the engine and takes its
// commands from a lock-free queue, so posting an event never waits for the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"

namespace mavrel::engine {

struct AudioProject;

struct AudioSettings {
  std::string folder;      // the audio project; empty: Resources::Root() + "/Audio"
  bool synthesise = true;  // false: events, layers and snapshots only, every clip silent (fast, headless)
  int threads = 0;         // synthesis threads; 0: one per core (at most 8)
  // Synthesis runs on worker threads while the game goes on; sound events posted before it is done
  // stay silent and music events wait for it (see AudioEngine::Ready).
  bool background = false;
  // Where made sounds are kept for the next start (see AudioCache); empty: they are not kept.
  std::string cacheFolder{};
  // What they are kept under; Load works it out from the project's folder when it is empty.
  std::string cacheKey{};
};

// One named event of the bank.
struct AudioEvent {
  enum class Kind { Sound, StartMusic, StopMusic };
  std::string name;
  Kind kind = Kind::Sound;
  std::vector<const AudioClip*> variations;  // Sound: one is chosen per post
  float gain = 1;
  float pan = 0;
  AudioBus bus = AudioBus::Sfx;
  std::vector<int> layers;                   // music events
  float fade = 0;                            // seconds
};

// Something that pulls audio from the engine (a device); closing it is destroying it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Called on the main thread after every frame. An output whose device is opened in the background
  // starts pulling here, so that only the main thread ever switches the engine's output on.
  virtual void Update() {}
};

class AudioEngine {
 public:
  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Reads the audio project and builds the bank and the mixer; synthesises the clips unless told
  // not to. Problems are logged naming file and item; false when there were any.
  bool Load(const AudioSettings& settings);
  // Builds from a project already read (tests give their own).
  bool Build(const AudioProject& project, const AudioSettings& settings);
  // What Load found wrong with the audio project's files, each naming file and item.
  const std::vector<std::string>& Problems() const { return problems_; }

  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }

  // Plays a named event. An unknown name plays nothing (one warning per name); false then.
  bool PostEvent(std::string_view name);
  const AudioEvent* FindEvent(std::string_view name) const;
  std::vector<std::string> EventNames() const;
  const AudioClip* FindClip(std::string_view name) const;
  // The clip the last posted sound event chose (nullptr before any).
  const AudioClip* LastPlayedClip() const { return lastPlayed_; }
  // Called with the name of every event posted, known or not (developer tools and tests listen).
  std::function<void(std::string_view)> onPost;

  // Moves the mixer's clock on; while no output renders, also lets queued commands take effect.
  void Advance(double seconds);

  // The output thread's pull: `frames` stereo frames into `out`.
  void Render(float* out, size_t frames) { renderer_.Render(out, frames); }
  // Renders on the calling thread; only while no output is open.
  std::vector<float> RenderOffline(size_t frames);
  AudioRenderer& Renderer() { return renderer_; }

  // An output tells the engine while it pulls audio.
  void SetOutputActive(bool active) { outputActive_ = active; }
  bool OutputActive() const { return outputActive_; }

  // Seconds the last Build spent synthesising.
  double SynthesisSeconds() const { return synthesisSeconds_; }
  // Whether every clip is synthesised (always, unless synthesis runs in the background and is not
  // done yet). Music events posted before then start once it is, on the next Advance.
  bool Ready() const { return synthesised_.load(std::memory_order_acquire); }
  // Waits for a background synthesis to end and takes in its clips.
  void FinishSynthesis();

 private:
  void Publish() { renderer_.Publish(); }

  AudioRenderer renderer_;
  AudioMixer mixer_;
  std::vector<std::unique_ptr<AudioClip>> clips_;
  std::vector<AudioEvent> events_;
  std::vector<std::string> warnedUnknown_;
  std::vector<int> lastVariation_;
  uint32_t choice_ = 0x2545f491u;
  const AudioClip* lastPlayed_ = nullptr;
  bool outputActive_ = false;
  double synthesisSeconds_ = 0;
  bool fromCache_ = false;     // the last Build read its clips from the cache
  std::string cacheProblem_;   // why they could not be kept, when they could not
  std::vector<std::string> problems_;  // the project's, from Load
  std::atomic<bool> synthesised_{true};
  bool joined_ = true;  // the background synthesis was taken in
  std::thread synthesis_;
  std::vector<std::string> waitingMusic_;  // music events posted before the clips were ready
};

// The audio engine of the running game, for the game's static sound facade.
class Audio {
 public:
  // Makes and loads the process's engine (replacing one made before) and makes it current.
  static AudioEngine& Start(const AudioSettings& settings = {});
  // The current engine, or nullptr when the game runs without one.
  static AudioEngine* Current();
  // Makes `engine` current without owning it (tests); nullptr returns to the started one.
  static void SetCurrent(AudioEngine* engine);
  // Posts to the current engine; false when there is none or the name is unknown.
  static bool PostEvent(std::string_view name);

 private:
  friend class AudioEngine;
  // An engine going away stops being current.
  static void Forget(AudioEngine* engine);
};

}  // namespace mavrel::engine
