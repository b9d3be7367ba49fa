// The SDL audio output: one device, 48 kHz float stereo, pulling the engine's mix; seen as engine types only.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace mavrel::engine::sdl {

// The program's call: headless never opens a device (one log line says so). Otherwise the default
// device is opened on a thread of its own and starts pulling `engine`'s mix at the first `Update`
// after (the frame loop calls it after every frame), so the window does not wait for the sound
// server. With no device one log line says so and the game runs silent.
std::unique_ptr<AudioOutput> CreateAudioOutput(AudioEngine& engine, bool headless);

}  // namespace mavrel::engine::sdl
