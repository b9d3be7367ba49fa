// A rendered sound: interleaved stereo 16-bit samples at the engine's audio rate, immutable once made.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

namespace mavrel::engine {

// Every clip, mix and device stream runs at this rate, two channels. Clips keep 16-bit samples (half
// the memory of floats, as much as a device plays); mixes and streams are float.
inline constexpr int AUDIO_SAMPLE_RATE = 48000;
inline constexpr int AUDIO_CHANNELS = 2;
inline constexpr float AUDIO_SAMPLE_SCALE = 32767.0f;  // a clip sample of 1.0 full scale

// A float sample in [-1, 1] (clamped beyond) as a clip sample, rounded to the nearest step.
inline int16_t ToClipSample(float v) {
  const float scaled = std::round(std::clamp(v, -1.0f, 1.0f) * AUDIO_SAMPLE_SCALE);
  return static_cast<int16_t>(scaled);
}
inline float FromClipSample(int16_t s) { return static_cast<float>(s) * (1.0f / AUDIO_SAMPLE_SCALE); }

struct AudioClip {
  std::string name;
  std::vector<int16_t> samples;  // left, right, left, right, ...
  bool loop = false;             // music stems wrap round seamlessly

  size_t Frames() const { return samples.size() / AUDIO_CHANNELS; }
  double Seconds() const { return static_cast<double>(Frames()) / AUDIO_SAMPLE_RATE; }
  // The samples as floats in [-1, 1], for tools and checks.
  std::vector<float> FloatSamples() const {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = FromClipSample(samples[i]);
    return out;
  }
  // Sets the samples from floats in [-1, 1].
  void SetSamples(const std::vector<float>& values) {
    samples.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) samples[i] = ToClipSample(values[i]);
  }
};

// Decibels to a linear gain; -80 dB and below is silence.
inline float DbToGain(float db) {
  if (db <= -80.0f) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace mavrel::engine
