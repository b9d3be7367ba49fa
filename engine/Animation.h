// Clip animations with named states: keyframed values applied through setters, cues at set
// times, looping or moving on to a next state, and triggers that switch states.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace mavrel::engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

// One animated value; `ease` shapes each segment between two keys (linear when empty).
struct AnimationTrack {
  std::function<void(float)> apply;
  std::vector<Keyframe> keys;
  float (*ease)(float) = nullptr;

  float Sample(float t) const;
};

// A cue fired once when the clip's time passes `time` (animation callbacks).
struct AnimationEvent {
  float time = 0;
  std::function<void()> fire;
};

struct AnimationClip {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::string next;  // the state that follows when the clip ends (empty: hold the last frame)
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

class Animator : public Component {
 public:
  bool useUnscaledTime = false;
  float speed = 1;

  void AddState(AnimationClip clip);
  // A trigger switches to `state` from any state.
  void AddTrigger(const std::string& trigger, const std::string& state);
  // Starts the state's clip from its beginning and applies its first frame at once.
  void Play(const std::string& state);
  void SetTrigger(const std::string& trigger);
  // Applies the state's last frame at once.
  void JumpToEnd(const std::string& state);

  const std::string& CurrentState() const { return current_; }
  float StateTime() const { return time_; }
  bool Finished() const { return finished_; }
  bool HasState(const std::string& state) const { return clips_.count(state) != 0; }

  void OnUpdate() override;
  // Advances by `dt` seconds (the frame loop calls this through OnUpdate).
  void Advance(float dt);

 private:
  void Apply(const AnimationClip& clip, float t);
  std::map<std::string, AnimationClip> clips_;
  std::map<std::string, std::string> triggers_;
  std::string current_;
  float time_ = 0;
  bool finished_ = true;
};

}  // namespace mavrel::engine
