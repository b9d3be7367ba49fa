#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <atomic>
#include <string>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlLibraries.h"

namespace mavrel::engine::sdl {

namespace {

class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput(AudioEngine& engine, SDL_AudioDeviceID device) : engine_(engine), device_(device) {
    engine_.SetOutputActive(true);
    SDL_PauseAudioDevice(device_, 0);
  }
  ~SdlAudioOutput() override {
    // Closing waits for a running callback, so the engine is not touched afterwards.
    SDL_CloseAudioDevice(device_);
    engine_.SetOutputActive(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static void Callback(void* user, Uint8* stream, int bytes) {
    auto* engine = static_cast<AudioEngine*>(user);
    engine->Render(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (sizeof(float) * AUDIO_CHANNELS));
  }

 private:
  SdlLibraries libraries_;  // keeps SDL up while the device is open
  AudioEngine& engine_;
  SDL_AudioDeviceID device_;
};

// Opens the default device, paused; 0 and the reason when there is none. Touches neither the engine
// nor the log, so it may run on any thread.
SDL_AudioDeviceID OpenDevice(AudioEngine& engine, std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return 0;
  }
  SDL_AudioSpec want{};
  want.freq = AUDIO_SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = AUDIO_CHANNELS;
  want.samples = 512;  // about 11 ms per callback
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = &engine;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device really runs at.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    problem = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return device;
}

// Opens the device on a thread of its own while the window shows its first frames (finding a sound
// server can take a tenth of a second), and starts it pulling at the first frame after that.
class BackgroundAudioOutput : public AudioOutput {
 public:
  explicit BackgroundAudioOutput(AudioEngine& engine) : engine_(engine) {
    // An SDL thread, so that SDL frees what it keeps per thread (its error text) when it ends.
    opener_ = libraries_.Ok() ? SDL_CreateThread(&BackgroundAudioOutput::Open, "audio-open", this) : nullptr;
    if (!opener_) {
      problem_ = libraries_.Ok() ? SDL_GetError() : "SDL did not start";
      opened_.store(true, std::memory_order_release);
    }
  }
  ~BackgroundAudioOutput() override {
    Join();
    if (!output_ && device_ != 0) {
      SDL_CloseAudioDevice(device_);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    output_.reset();
  }
  void Update() override {
    if (done_ || !opened_.load(std::memory_order_acquire)) return;
    done_ = true;
    Join();
    if (device_ == 0) {
      Log::Warning("No audio device, the game runs silent: " + problem_);
      return;
    }
    Log::Info(std::string("Audio: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " device open, 48000 Hz stereo");
    output_ = std::make_unique<SdlAudioOutput>(engine_, device_);
  }

 private:
  static int Open(void* data) {
    auto* self = static_cast<BackgroundAudioOutput*>(data);
    self->device_ = OpenDevice(self->engine_, self->problem_);
    self->opened_.store(true, std::memory_order_release);
    // Wakes a frame loop that rests, so that the sound starts at once.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    return 0;
  }
  void Join() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
  }

  SdlLibraries libraries_;  // made here, on the main thread, before the opener starts
  AudioEngine& engine_;
  SDL_Thread* opener_ = nullptr;
  std::atomic<bool> opened_{false};
  bool done_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::string problem_;
  std::unique_ptr<SdlAudioOutput> output_;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateAudioOutput(AudioEngine& engine, bool headless) {
  if (headless) {
    Log::Info("Audio: headless, no device is opened; the game runs silent");
    return nullptr;
  }
  return std::make_unique<BackgroundAudioOutput>(engine);
}

}  // namespace mavrel::engine::sdl
