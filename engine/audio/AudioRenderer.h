// The audio thread's side of the mixer: music layers in lock-step, effect voices, gain ramps, one output mix.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"

namespace mavrel::engine {

enum class AudioBus : uint8_t { Music = 0, Sfx = 1 };
inline constexpr int AUDIO_BUS_COUNT = 2;
inline constexpr int MAX_MUSIC_LAYERS = 32;
inline constexpr int MAX_SFX_VOICES = 32;

// One instruction from the main thread; small and trivially copyable so the queue can hold it.
struct AudioCommand {
  enum class Kind : uint8_t { StartLayer, StopLayer, RampLayer, SetBusGain, PlayVoice, StopVoices };
  Kind kind = Kind::PlayVoice;
  AudioBus bus = AudioBus::Sfx;
  int16_t layer = -1;
  const AudioClip* clip = nullptr;
  float gain = 1;        // target gain (ramps, buses) or the voice's gain
  float pan = 0;         // -1 left .. 1 right
  uint32_t frames = 0;   // ramp or fade length in sample frames
};

// Everything here but Push runs on the thread that renders (the device callback, or a test offline).
// Render never allocates, locks or waits.
class AudioRenderer {
 public:
  AudioRenderer();

  // Main thread: queues a command, seen by the renderer after the next Publish (a batch is applied
  // whole, so layers started together start on the same sample); false when the queue is full.
  bool Stage(const AudioCommand& command) { return queue_.Stage(command); }
  void Publish() { queue_.Publish(); }
  // Renders `frames` stereo frames into `out` (overwritten), after applying every queued command.
  void Render(float* out, size_t frames);
  // Applies queued commands without producing sound (used while nothing renders, so the queue drains).
  void ApplyPending();

  // Render-thread views, for tests that render offline.
  float LayerGain(int layer) const { return layers_[layer].mix.gain * layers_[layer].fader.gain; }
  bool LayerPlaying(int layer) const { return layers_[layer].clip != nullptr; }
  size_t LayerPosition(int layer) const { return layers_[layer].position; }
  int ActiveVoices() const;
  float BusGain(AudioBus bus) const { return buses_[static_cast<int>(bus)].gain; }

 private:
  // A linear gain ramp stepped once per sample frame.
  struct Ramp {
    float gain = 1;
    float target = 1;
    float step = 0;
    uint32_t left = 0;
    void Start(float to, uint32_t frames);
    float Next() {
      if (left == 0) return gain;
      gain = --left == 0 ? target : gain + step;
      return gain;
    }
    bool Still() const { return left == 0; }
  };
  struct Layer {
    const AudioClip* clip = nullptr;  // playing while set
    size_t position = 0;
    Ramp mix;     // the snapshot's gain
    Ramp fader;   // start and stop fades
    bool stopping = false;
  };
  struct Voice {
    const AudioClip* clip = nullptr;
    size_t position = 0;
    float left = 0, right = 0;
    AudioBus bus = AudioBus::Sfx;
    uint64_t serial = 0;
  };

  void Apply(const AudioCommand& c);
  void MixLayer(Layer& layer, float* music, size_t frames);
  void MixVoice(Voice& voice, float* sfx, size_t frames);

  SpscQueue<AudioCommand, 1024> queue_;
  std::array<Layer, MAX_MUSIC_LAYERS> layers_{};
  std::array<Voice, MAX_SFX_VOICES> voices_{};
  std::array<Ramp, AUDIO_BUS_COUNT> buses_{};
  uint64_t nextSerial_ = 1;
  // Scratch mixes of one block per bus, sized once.
  static constexpr size_t BLOCK = 256;
  std::array<float, BLOCK * AUDIO_CHANNELS> musicBlock_{};
  std::array<float, BLOCK * AUDIO_CHANNELS> sfxBlock_{};
};

// A gentle limiter without memory: transparent below 0.8, never above 1.
inline float SoftLimit(float x) {
  constexpr float KNEE = 0.8f;
  float a = x < 0 ? -x : x;
  if (a <= KNEE) return x;
  float y = KNEE + (1 - KNEE) * std::tanh((a - KNEE) / (1 - KNEE));
  return x < 0 ? -y : y;
}

}  // namespace mavrel::engine
