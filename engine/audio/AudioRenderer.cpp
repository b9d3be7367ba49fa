#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

namespace mavrel::engine {

void AudioRenderer::Ramp::Start(float to, uint32_t frames) {
  target = to;
  if (frames == 0) {
    gain = to;
    step = 0;
    left = 0;
    return;
  }
  step = (to - gain) / static_cast<float>(frames);
  left = frames;
}

AudioRenderer::AudioRenderer() {
  for (Layer& l : layers_) {
    l.mix.gain = l.mix.target = 0;
    l.fader.gain = l.fader.target = 0;
  }
}

int AudioRenderer::ActiveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void AudioRenderer::ApplyPending() {
  AudioCommand c;
  while (queue_.Pop(c)) Apply(c);
}

void AudioRenderer::Apply(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::StartLayer: {
      if (c.layer < 0 || c.layer >= MAX_MUSIC_LAYERS || !c.clip || c.clip->Frames() == 0) return;
      Layer& l = layers_[c.layer];
      if (l.clip && !l.stopping) return;  // already playing: keep it in step with the others
      l.clip = c.clip;
      l.position = 0;
      l.stopping = false;
      l.fader.gain = 0;
      l.fader.Start(1, c.frames);
      return;
    }
    case AudioCommand::Kind::StopLayer: {
      if (c.layer < 0 || c.layer >= MAX_MUSIC_LAYERS) return;
      Layer& l = layers_[c.layer];
      if (!l.clip) return;
      l.stopping = true;
      l.fader.Start(0, c.frames);
      if (c.frames == 0) l.clip = nullptr;
      return;
    }
    case AudioCommand::Kind::RampLayer:
      if (c.layer < 0 || c.layer >= MAX_MUSIC_LAYERS) return;
      layers_[c.layer].mix.Start(c.gain, c.frames);
      return;
    case AudioCommand::Kind::SetBusGain:
      buses_[static_cast<int>(c.bus)].Start(c.gain, c.frames);
      return;
    case AudioCommand::Kind::PlayVoice: {
      if (!c.clip || c.clip->Frames() == 0) return;
      // A free voice, else the oldest one is taken over.
      Voice* slot = &voices_[0];
      for (Voice& v : voices_) {
        if (!v.clip) {
          slot = &v;
          break;
        }
        if (v.serial < slot->serial) slot = &v;
      }
      float pan = std::clamp(c.pan, -1.0f, 1.0f);
      float angle = (pan + 1) * 0.25f * 3.14159265f;
      slot->clip = c.clip;
      slot->position = 0;
      slot->left = c.gain * std::cos(angle) * 1.41421356f;
      slot->right = c.gain * std::sin(angle) * 1.41421356f;
      slot->bus = c.bus;
      slot->serial = nextSerial_++;
      return;
    }
    case AudioCommand::Kind::StopVoices:
      for (Voice& v : voices_) v.clip = nullptr;
      return;
  }
}

void AudioRenderer::MixLayer(Layer& l, float* music, size_t frames) {
  const size_t length = l.clip->Frames();
  const int16_t* src = l.clip->samples.data();
  size_t pos = l.position;
  if (l.mix.Still() && l.fader.Still() && l.mix.gain * l.fader.gain == 0) {
    // Silent in this mix: only the place in the loop moves on, so it stays in step.
    l.position = (pos + frames) % length;
    if (l.stopping) l.clip = nullptr;
    return;
  }
  for (size_t i = 0; i < frames; ++i) {
    const float g = l.mix.Next() * l.fader.Next() * (1.0f / AUDIO_SAMPLE_SCALE);
    music[2 * i] += static_cast<float>(src[2 * pos]) * g;
    music[2 * i + 1] += static_cast<float>(src[2 * pos + 1]) * g;
    if (++pos == length) pos = 0;
  }
  l.position = pos;
  if (l.stopping && l.fader.Still() && l.fader.gain == 0) l.clip = nullptr;
}

void AudioRenderer::MixVoice(Voice& v, float* out, size_t frames) {
  const size_t length = v.clip->Frames();
  const int16_t* src = v.clip->samples.data();
  size_t n = std::min(frames, length - v.position);
  const int16_t* p = src + 2 * v.position;
  const float left = v.left * (1.0f / AUDIO_SAMPLE_SCALE), right = v.right * (1.0f / AUDIO_SAMPLE_SCALE);
  for (size_t i = 0; i < n; ++i) {
    out[2 * i] += static_cast<float>(p[2 * i]) * left;
    out[2 * i + 1] += static_cast<float>(p[2 * i + 1]) * right;
  }
  v.position += n;
  if (v.position >= length) v.clip = nullptr;
}

void AudioRenderer::Render(float* out, size_t frames) {
  ApplyPending();
  Ramp& musicBus = buses_[static_cast<int>(AudioBus::Music)];
  Ramp& sfxBus = buses_[static_cast<int>(AudioBus::Sfx)];
  while (frames > 0) {
    size_t n = std::min(frames, BLOCK);
    std::fill(musicBlock_.begin(), musicBlock_.begin() + 2 * n, 0.0f);
    std::fill(sfxBlock_.begin(), sfxBlock_.begin() + 2 * n, 0.0f);
    for (Layer& l : layers_)
      if (l.clip) MixLayer(l, musicBlock_.data(), n);
    for (Voice& v : voices_)
      if (v.clip) MixVoice(v, v.bus == AudioBus::Music ? musicBlock_.data() : sfxBlock_.data(), n);
    for (size_t i = 0; i < n; ++i) {
      float gm = musicBus.Next();
      float gs = sfxBus.Next();
      out[2 * i] = SoftLimit(musicBlock_[2 * i] * gm + sfxBlock_[2 * i] * gs);
      out[2 * i + 1] = SoftLimit(musicBlock_[2 * i + 1] * gm + sfxBlock_[2 * i + 1] * gs);
    }
    out += 2 * n;
    frames -= n;
  }
}

}  // namespace mavrel::engine
