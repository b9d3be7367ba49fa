// A rendered sound: interleaved stereo float samples at the engine's audio rate, immutable once made.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace mavrel::engine {

// Every clip, mix and device stream runs at this rate, two channels, float samples.
inline constexpr int AUDIO_SAMPLE_RATE = 48000;
inline constexpr int AUDIO_CHANNELS = 2;

struct AudioClip {
  std::string name;
  std::vector<float> samples;  // left, right, left, right, ...
  bool loop = false;           // music stems wrap round seamlessly

  size_t Frames() const { return samples.size() / AUDIO_CHANNELS; }
  double Seconds() const { return static_cast<double>(Frames()) / AUDIO_SAMPLE_RATE; }
};

// Decibels to a linear gain; -80 dB and below is silence.
inline float DbToGain(float db) {
  if (db <= -80.0f) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace mavrel::engine
