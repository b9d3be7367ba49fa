#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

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

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(AudioEngine& engine) {
  SdlLibraries libraries;
  if (!libraries.Ok() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return nullptr;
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
    Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Log::Info(std::string("Audio: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
            " device open, 48000 Hz stereo");
  return std::make_unique<SdlAudioOutput>(engine, device);
}

std::unique_ptr<AudioOutput> CreateAudioOutput(AudioEngine& engine, bool headless) {
  if (headless) {
    Log::Info("Audio: headless, no device is opened; the game runs silent");
    return nullptr;
  }
  return OpenAudioOutput(engine);
}

}  // namespace mavrel::engine::sdl
