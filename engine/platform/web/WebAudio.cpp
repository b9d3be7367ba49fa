// The web build's audio output (engine/platform/sdl/SdlAudio.h): SDL's device on the page's
// AudioContext, opened on the main thread at the first frame (SDL's Web Audio calls belong to the
// page, not to a worker). The browser keeps the context silent until the player's first press,
// key or touch, and lets it play from then on.
#include <SDL.h>

#include <string>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlLibraries.h"

extern "C" void mavrel_keep_dyncall();  // library.js: keeps the runtime's dynCall, which SDL's driver calls

namespace mavrel::engine::sdl {
namespace {

class WebAudioOutput : public AudioOutput {
 public:
  explicit WebAudioOutput(AudioEngine& engine) : engine_(engine) {}
  ~WebAudioOutput() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    engine_.SetOutputActive(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Update() override {
    if (tried_) return;
    tried_ = true;
    mavrel_keep_dyncall();
    if (!libraries_.Ok() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("No audio in this browser, the game runs silent: ") + SDL_GetError());
      return;
    }
    SDL_AudioSpec want{};
    want.freq = AUDIO_SAMPLE_RATE;
    want.format = AUDIO_F32SYS;
    want.channels = AUDIO_CHANNELS;
    want.samples = 1024;  // Web Audio pulls in larger blocks than a desktop device
    want.callback = &WebAudioOutput::Callback;
    want.userdata = &engine_;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      Log::Warning(std::string("No audio in this browser, the game runs silent: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Log::Info("Audio: Web Audio open, 48000 Hz stereo; it plays after the first press or key");
    engine_.SetOutputActive(true);
    SDL_PauseAudioDevice(device_, 0);
  }

 private:
  static void Callback(void* user, Uint8* stream, int bytes) {
    auto* engine = static_cast<AudioEngine*>(user);
    engine->Render(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (sizeof(float) * AUDIO_CHANNELS));
  }

  SdlLibraries libraries_;
  AudioEngine& engine_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateAudioOutput(AudioEngine& engine, bool headless) {
  if (headless) {
    Log::Info("Audio: headless, no device is opened; the game runs silent");
    return nullptr;
  }
  return std::make_unique<WebAudioOutput>(engine);
}

}  // namespace mavrel::engine::sdl
