#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace mavrel::engine {

namespace {
// Bus gains glide over 10 ms so a switch never clicks.
constexpr uint32_t BUS_GLIDE_FRAMES = AUDIO_SAMPLE_RATE / 100;

uint32_t SecondsToFrames(double seconds) {
  return seconds <= 0 ? 0 : static_cast<uint32_t>(std::lround(seconds * AUDIO_SAMPLE_RATE));
}

float GainToDb(float gain) { return gain <= 0.0001f ? -80.0f : std::max(-80.0f, 20.0f * std::log10(gain)); }
}  // namespace

const std::string& AudioSnapshot::Name() const {
  static const std::string none;
  return mixer_ ? mixer_->snapshots_[index_].name : none;
}

void AudioSnapshot::TransitionTo(float seconds) const {
  if (mixer_) mixer_->TransitionTo(*this, seconds);
}

int AudioMixer::AddLayer(std::string name, AudioBus bus) {
  if (layers_.size() >= static_cast<size_t>(MAX_MUSIC_LAYERS)) {
    Log::Error("Audio mixer cannot take more than " + std::to_string(MAX_MUSIC_LAYERS) + " layers; \"" + name +
               "\" left out");
    return -1;
  }
  layers_.push_back({std::move(name), bus});
  for (Snapshot& s : snapshots_) s.gains.push_back(0);
  return static_cast<int>(layers_.size()) - 1;
}

void AudioMixer::AddParameter(std::string name, AudioBus bus, float db) {
  parameters_.push_back({std::move(name), bus, db});
  Send({AudioCommand::Kind::SetBusGain, bus, -1, nullptr, BusGain(bus), 0, 0});
  Flush();
}

AudioSnapshot AudioMixer::AddSnapshot(std::string name, std::vector<float> layerDb) {
  Snapshot s{std::move(name), {}};
  s.gains.resize(layers_.size(), 0);
  for (size_t i = 0; i < layerDb.size() && i < layers_.size(); ++i) s.gains[i] = DbToGain(layerDb[i]);
  snapshots_.push_back(std::move(s));
  return AudioSnapshot(this, static_cast<int>(snapshots_.size()) - 1);
}

void AudioMixer::SetInitialSnapshot(const AudioSnapshot& snapshot) { TransitionTo(snapshot, 0); }

bool AudioMixer::SetFloat(std::string_view name, float db) {
  for (Parameter& p : parameters_) {
    if (p.name != name) continue;
    p.db = db;
    // Every parameter on the bus multiplies into its gain.
    Send({AudioCommand::Kind::SetBusGain, p.bus, -1, nullptr, BusGain(p.bus), 0, BUS_GLIDE_FRAMES});
    Flush();
    return true;
  }
  Log::Warning("Audio mixer has no exposed parameter \"" + std::string(name) + "\"");
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) {
      db = p.db;
      return true;
    }
  return false;
}

float AudioMixer::BusGain(AudioBus bus) const {
  float g = 1;
  for (const Parameter& p : parameters_)
    if (p.bus == bus) g *= DbToGain(p.db);
  return g;
}

AudioSnapshot AudioMixer::FindSnapshot(std::string_view name) const {
  for (size_t i = 0; i < snapshots_.size(); ++i)
    if (snapshots_[i].name == name) return AudioSnapshot(const_cast<AudioMixer*>(this), static_cast<int>(i));
  Log::Warning("Audio mixer has no snapshot \"" + std::string(name) + "\"");
  return {};
}

std::vector<std::string> AudioMixer::SnapshotNames() const {
  std::vector<std::string> names;
  for (const Snapshot& s : snapshots_) names.push_back(s.name);
  return names;
}

void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
  if (snapshot.mixer_ != this || snapshot.index_ < 0) return;
  const Snapshot& s = snapshots_[snapshot.index_];
  double duration = seconds > 0 ? seconds : 0;
  uint32_t frames = SecondsToFrames(duration);
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& l = layers_[i];
    l.from = LayerGainAt(static_cast<int>(i));
    l.to = s.gains[i];
    l.start = now_;
    l.duration = duration;
    Send({AudioCommand::Kind::RampLayer, l.bus, static_cast<int16_t>(i), nullptr, l.to, 0, frames});
  }
  Flush();
  current_ = snapshot;
}

int AudioMixer::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

float AudioMixer::LayerGainAt(int index) const {
  if (index < 0 || index >= LayerCount()) return 0;
  const Layer& l = layers_[index];
  if (l.duration <= 0 || now_ >= l.start + l.duration) return l.to;
  double t = (now_ - l.start) / l.duration;
  return static_cast<float>(l.from + (l.to - l.from) * t);
}

float AudioMixer::LayerGain(std::string_view name) const { return LayerGainAt(LayerIndex(name)); }

float AudioMixer::LayerGainDb(std::string_view name) const { return GainToDb(LayerGain(name)); }

void AudioMixer::Flush() const {
  if (renderer_) renderer_->Publish();
}

void AudioMixer::Send(const AudioCommand& c) const {
  if (!renderer_) return;
  if (!renderer_->Stage(c) && !warnedFull_) {
    warnedFull_ = true;
    Log::Warning("Audio command queue is full; a mixer change was dropped");
  }
}

}  // namespace mavrel::engine
