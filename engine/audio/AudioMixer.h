// The audio mixer as the game sees it: exposed volume parameters in dB and snapshots with timed transitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioRenderer.h"

namespace mavrel::engine {

class AudioMixer;

// A stored mix state of the music layers, named in the mixer description; empty when not found.
class AudioSnapshot {
 public:
  AudioSnapshot() = default;
  bool Valid() const { return mixer_ != nullptr; }
  // The snapshot's name; empty for an empty snapshot.
  const std::string& Name() const;
  // Blends the mixer from its present state to this snapshot in `seconds`.
  void TransitionTo(float seconds) const;
  bool operator==(const AudioSnapshot& o) const { return mixer_ == o.mixer_ && index_ == o.index_; }

 private:
  friend class AudioMixer;
  AudioSnapshot(AudioMixer* mixer, int index) : mixer_(mixer), index_(index) {}
  AudioMixer* mixer_ = nullptr;
  int index_ = -1;
};

// Main-thread state of the mix. Its clock is advanced with the frames (real seconds) and it mirrors
// the ramps it asks the renderer for, so the gains can be read at any moment, with or without a device.
class AudioMixer {
 public:
  // `renderer` receives the commands; without one the mixer only keeps its own state.
  explicit AudioMixer(AudioRenderer* renderer = nullptr) : renderer_(renderer) {}

  // Set-up, from the mixer description.
  int AddLayer(std::string name, AudioBus bus = AudioBus::Music);
  void AddParameter(std::string name, AudioBus bus, float db = 0);
  // Gains in dB per layer index (missing layers are silent).
  AudioSnapshot AddSnapshot(std::string name, std::vector<float> layerDb);
  // Sets every layer at once to a snapshot (the mix the game starts with).
  void SetInitialSnapshot(const AudioSnapshot& snapshot);

  // Exposed parameters: false, with a warning naming it, when the mixer has no such parameter.
  bool SetFloat(std::string_view name, float db);
  bool GetFloat(std::string_view name, float& db) const;

  // Snapshots by name; an empty snapshot (and a warning) when missing.
  AudioSnapshot FindSnapshot(std::string_view name) const;
  std::vector<std::string> SnapshotNames() const;
  // Blends from the present state to `snapshot` in `seconds` (at once when 0 or less).
  void TransitionTo(const AudioSnapshot& snapshot, float seconds);
  // The snapshot last transitioned to (empty before the first).
  AudioSnapshot CurrentSnapshot() const { return current_; }

  // Moves the mixer's clock on by real seconds.
  void Advance(double seconds) { now_ += seconds; }
  double Now() const { return now_; }

  // Layers.
  int LayerIndex(std::string_view name) const;  // -1 when missing
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  const std::string& LayerName(int index) const { return layers_[index].name; }
  // A layer's snapshot gain now, linear and in dB (-80 for silence); 0 / -80 for an unknown layer.
  float LayerGain(std::string_view name) const;
  float LayerGainDb(std::string_view name) const;
  float LayerGainAt(int index) const;
  // A bus's gain from its parameter, linear.
  float BusGain(AudioBus bus) const;

 private:
  friend class AudioSnapshot;
  struct Layer {
    std::string name;
    AudioBus bus;
    float from = 0, to = 0;  // linear gains of the running ramp
    double start = 0, duration = 0;
  };
  struct Parameter {
    std::string name;
    AudioBus bus;
    float db;
  };
  struct Snapshot {
    std::string name;
    std::vector<float> gains;  // linear, per layer
  };
  void Send(const AudioCommand& c) const;
  void Flush() const;

  AudioRenderer* renderer_;
  std::vector<Layer> layers_;
  std::vector<Parameter> parameters_;
  std::vector<Snapshot> snapshots_;
  AudioSnapshot current_;
  double now_ = 0;
  mutable bool warnedFull_ = false;
};

}  // namespace mavrel::engine
