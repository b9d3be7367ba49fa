// The SDL audio output: one device, 48 kHz float stereo, pulling the engine's mix; seen as engine types only.
#pragma once

#include <memory>

#include "engine/Audio.h"

namespace mavrel::engine::sdl {

// Opens the default audio device, fed by `engine` from SDL's audio thread. nullptr, with one log
// line, when there is no device; the game then runs silent.
std::unique_ptr<AudioOutput> OpenAudioOutput(AudioEngine& engine);

// The program's call: headless never opens a device (one log line says so); otherwise the device is
// opened on a thread of its own and starts pulling at the first `Update` after (the frame loop calls
// it after every frame), so the window does not wait for the sound server.
std::unique_ptr<AudioOutput> CreateAudioOutput(AudioEngine& engine, bool headless);

}  // namespace mavrel::engine::sdl
