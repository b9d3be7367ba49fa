// Animation controllers: named states that each play a clip of keyframed values applied through
// setters, cues at set times, looping or moving on to a next state; bool parameters and triggers
// that switch states through transitions; and layers, each an independent state machine on the
// same controller.
//
// A transition leaves a state (or any state) for another when all its bool conditions hold, its
// trigger (if it names one) is set, and, for an end transition, the clip has reached its end.
// Transitions are looked at, in the order they were added, whenever a parameter or a trigger is
// set and after every step of time; at most one is taken per look. A trigger stays set until a
// transition takes it (or ResetTrigger). When a clip ends with no end transition to take, its
// `next` state follows, or the last frame is held.
#pragma once

#include <functional>
#include <map>
#include <set>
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

// A bool parameter that must hold `value` for a transition to be taken.
struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state already playing, unless by trigger)
  std::string to;
  std::string trigger;                       // empty: none needed; else taken (and reset) with it
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool atEnd = false;                        // only once `from`'s clip has reached its end
};

class Animator : public Component {
 public:
  bool useUnscaledTime = false;
  // Applies to every layer.
  float speed = 1;
  // Frames a second this animator asks for while it plays; 0 asks for every frame the loop draws.
  // A slow fade looks the same at 30 and costs half as much while nothing else moves.
  float framesPerSecond = 0;

  // A new layer, named; its index. Layer 0 exists from the start.
  int AddLayer(std::string name);
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // The index of the layer of that name; -1 for none.
  int LayerIndex(const std::string& name) const;

  // A state named as its clip.
  void AddState(AnimationClip clip, int layer = 0);
  // A state named `state` that plays `clip` (whose own name may differ).
  void AddState(const std::string& state, AnimationClip clip, int layer = 0);
  void AddTransition(AnimatorTransition transition, int layer = 0);
  // A trigger switches to `state` from any state (layer 0).
  void AddTrigger(const std::string& trigger, const std::string& state);

  // Starts the state's clip from its beginning and applies its first frame at once.
  void Play(const std::string& state, int layer = 0);
  // Play on every layer that has the state.
  void PlayOnAllLayers(const std::string& state);
  // Applies the state's last frame at once.
  void JumpToEnd(const std::string& state, int layer = 0);
  // Starts the state's clip at its end and applies its last frame at once; with a negative state
  // speed it then runs back towards its start.
  void PlayFromEnd(const std::string& state, int layer = 0);
  // The speed of one state's clip, multiplied with `speed` (1 until set): 10 plays it ten times as
  // fast, -1 backwards. A clip running backwards fires no cues and ends at its start (a looping one
  // wraps round to its end); its layer then counts as finished, and its `next` state does not follow.
  void SetStateSpeed(const std::string& state, float stateSpeed, int layer = 0);
  // 1 for a state whose speed was never set, or that does not exist.
  float StateSpeed(const std::string& state, int layer = 0) const;

  void SetBool(const std::string& parameter, bool value);
  // False for a parameter never set.
  bool GetBool(const std::string& parameter) const;
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  bool IsTriggerSet(const std::string& trigger) const { return triggers_.count(trigger) != 0; }

  const std::string& CurrentState(int layer = 0) const;
  float StateTime(int layer = 0) const;
  bool Finished(int layer = 0) const;
  bool HasState(const std::string& state, int layer = 0) const;
  // Whether any layer is moving (a looping state always is; a held last frame is not).
  bool IsPlaying() const;
  // The duration of the clip of that name on any layer; 0 when there is none.
  float ClipLength(const std::string& clip) const;

  void OnUpdate() override;
  // Advances every layer by `dt` seconds (the frame loop calls this through OnUpdate).
  void Advance(float dt);

 private:
  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1;
  };
  struct Layer {
    std::string name;
    std::map<std::string, State> states;
    std::vector<AnimatorTransition> transitions;
    std::string current;
    float time = 0;
    bool finished = true;
    unsigned plays = 0;  // counts Play calls, so a cue that restarts the state is noticed
  };

  Layer* LayerAt(int layer);
  // The state on the layer, or nullptr with a warning naming it (`what` ends the warning's text).
  State* StateOrWarn(const std::string& state, int layer, const char* what);
  const Layer* LayerAt(int layer) const;
  void AdvanceLayer(int layer, float dt);
  // Takes the first transition of the layer that holds; whether one was taken.
  bool Evaluate(int layer, bool clipEnded);
  void EvaluateAll();
  static void Apply(const AnimationClip& clip, float t);

  std::vector<Layer> layers_{Layer{"Base Layer", {}, {}, "", 0, true, 0}};
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
  int evaluating_ = 0;
};

}  // namespace mavrel::engine
