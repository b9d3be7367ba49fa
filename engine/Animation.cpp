#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace mavrel::engine {

namespace {
const std::string NO_STATE;
}  // namespace

float AnimationTrack::Sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    float span = b.time - a.time;
    float k = span > 0 ? (t - a.time) / span : 1;
    if (ease) k = ease(k);
    return a.value + (b.value - a.value) * k;
  }
  return keys.back().value;
}

Animator::Layer* Animator::LayerAt(int layer) {
  return layer >= 0 && layer < LayerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

const Animator::Layer* Animator::LayerAt(int layer) const {
  return layer >= 0 && layer < LayerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

int Animator::AddLayer(std::string name) {
  layers_.push_back(Layer{std::move(name), {}, {}, "", 0, true, 0});
  return LayerCount() - 1;
}

int Animator::LayerIndex(const std::string& name) const {
  for (int i = 0; i < LayerCount(); ++i)
    if (layers_[static_cast<size_t>(i)].name == name) return i;
  return -1;
}

void Animator::AddState(AnimationClip clip, int layer) {
  std::string name = clip.name;
  AddState(name, std::move(clip), layer);
}

void Animator::AddState(const std::string& state, AnimationClip clip, int layer) {
  Layer* l = LayerAt(layer);
  if (!l) {
    Log::Warning("Animator on " + node().Name() + " has no layer " + std::to_string(layer));
    return;
  }
  l->states[state] = State{state, std::move(clip), 1};
}

void Animator::AddTransition(AnimatorTransition transition, int layer) {
  Layer* l = LayerAt(layer);
  if (!l) {
    Log::Warning("Animator on " + node().Name() + " has no layer " + std::to_string(layer));
    return;
  }
  l->transitions.push_back(std::move(transition));
}

void Animator::AddTrigger(const std::string& trigger, const std::string& state) {
  AddTransition({"", state, trigger, {}, false});
}

Animator::State* Animator::StateOrWarn(const std::string& state, int layer, const char* what) {
  Layer* l = LayerAt(layer);
  auto it = l ? l->states.find(state) : decltype(layers_[0].states.end()){};
  if (l && it != l->states.end()) return &it->second;
  Log::Warning("Animator on " + node().Name() + " has no state " + state + what +
               (layer == 0 ? std::string() : " on layer " + std::to_string(layer)));
  return nullptr;
}

void Animator::Play(const std::string& state, int layer) {
  State* s = StateOrWarn(state, layer, "");
  if (!s) return;
  Layer* l = LayerAt(layer);
  l->current = state;
  l->time = 0;
  l->finished = false;
  scene().RequestFrame();  // it moves from the next frame on, wherever it was started from
  const unsigned plays = ++l->plays;
  const AnimationClip& clip = s->clip;
  Apply(clip, 0);
  for (size_t i = 0; i < clip.events.size(); ++i) {
    if (clip.events[i].time > 0 || !clip.events[i].fire) continue;
    clip.events[i].fire();
    if (LayerAt(layer)->plays != plays) return;  // the cue started another state
  }
}

void Animator::PlayOnAllLayers(const std::string& state) {
  for (int i = 0; i < LayerCount(); ++i)
    if (HasState(state, i)) Play(state, i);
}

void Animator::JumpToEnd(const std::string& state, int layer) {
  Layer* l = LayerAt(layer);
  if (!l) return;
  auto it = l->states.find(state);
  if (it == l->states.end()) return;
  l->current = state;
  l->time = it->second.clip.duration;
  l->finished = true;
  scene().RequestFrame();  // what it shows changed
  Apply(it->second.clip, l->time);
}

void Animator::PlayFromEnd(const std::string& state, int layer) {
  State* s = StateOrWarn(state, layer, "");
  if (!s) return;
  Layer* l = LayerAt(layer);
  l->current = state;
  l->time = s->clip.duration;
  l->finished = false;
  scene().RequestFrame();
  ++l->plays;
  Apply(s->clip, l->time);
}

void Animator::SetStateSpeed(const std::string& state, float stateSpeed, int layer) {
  if (State* s = StateOrWarn(state, layer, " to set the speed of")) s->speed = stateSpeed;
}

float Animator::StateSpeed(const std::string& state, int layer) const {
  const Layer* l = LayerAt(layer);
  if (!l) return 1;
  auto it = l->states.find(state);
  return it == l->states.end() ? 1 : it->second.speed;
}

void Animator::SetBool(const std::string& parameter, bool value) {
  bools_[parameter] = value;
  EvaluateAll();
}

bool Animator::GetBool(const std::string& parameter) const {
  auto it = bools_.find(parameter);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& trigger) {
  bool known = false;
  for (const Layer& l : layers_)
    for (const AnimatorTransition& t : l.transitions) known = known || t.trigger == trigger;
  if (!known) {
    Log::Warning("Animator on " + node().Name() + " has no trigger " + trigger);
    return;
  }
  triggers_.insert(trigger);
  EvaluateAll();
}

void Animator::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }

const std::string& Animator::CurrentState(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? l->current : NO_STATE;
}

float Animator::StateTime(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? l->time : 0;
}

bool Animator::Finished(int layer) const {
  const Layer* l = LayerAt(layer);
  return !l || l->finished;
}

bool Animator::HasState(const std::string& state, int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->states.count(state) != 0;
}

bool Animator::IsPlaying() const {
  for (const Layer& l : layers_)
    if (!l.finished && !l.current.empty()) return true;
  return false;
}

float Animator::ClipLength(const std::string& clip) const {
  for (const Layer& l : layers_)
    for (const auto& [name, state] : l.states)
      if (state.clip.name == clip) return state.clip.duration;
  return 0;
}

void Animator::OnUpdate() {
  Advance(useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime);
  // A clip moves what it animates; one under a hidden subtree shows nothing, so it may wait.
  if (!IsPlaying() || !node().Drawable()) return;
  if (framesPerSecond > 0) scene().RequestPacedFrame(time().realtimeSinceStartup + 1.0 / framesPerSecond);
  else scene().RequestFrame();
}

void Animator::Advance(float dt) {
  for (int i = 0; i < LayerCount(); ++i) AdvanceLayer(i, dt);
}

void Animator::AdvanceLayer(int layer, float dt) {
  Layer* l = LayerAt(layer);
  if (l->finished || l->current.empty()) {
    Evaluate(layer, l->finished && !l->current.empty());
    return;
  }
  // The clip stays where it is while its cues run (states are never replaced while they play).
  const State& state = l->states.at(l->current);
  const AnimationClip& clip = state.clip;
  const unsigned plays = l->plays;
  const float before = l->time;
  const float rate = speed * state.speed;
  float now = before + dt * rate;
  const float end = clip.duration;
  if (rate < 0) {
    if (now > 0) {
      l->time = now;
    } else if (clip.loop && end > 0) {
      l->time = std::fmod(now, end) + end;
    } else {
      l->time = 0;
      l->finished = true;
    }
    Apply(clip, l->time);
    Evaluate(layer, l->finished);
    return;
  }
  auto fireBetween = [&](float from, float to, bool includeFrom) {
    for (size_t i = 0; i < clip.events.size(); ++i) {
      const AnimationEvent& e = clip.events[i];
      if (!e.fire || e.time > to || e.time < from || (!includeFrom && e.time == from)) continue;
      e.fire();
      l = LayerAt(layer);
      if (l->plays != plays) return false;  // the cue started another state
    }
    return true;
  };
  if (!fireBetween(before, std::min(now, end), false)) return;
  if (now < end) {
    l->time = now;
    Apply(clip, now);
    Evaluate(layer, false);
    return;
  }
  if (clip.loop && end > 0) {
    now = std::fmod(now, end);
    // Cues of the next round up to the time reached.
    if (!fireBetween(0, now, true)) return;
    l->time = now;
    Apply(clip, now);
    Evaluate(layer, true);
    return;
  }
  l->time = end;
  Apply(clip, end);
  l->finished = true;
  if (!Evaluate(layer, true) && !clip.next.empty()) Play(clip.next, layer);
}

bool Animator::Evaluate(int layer, bool clipEnded) {
  Layer* l = LayerAt(layer);
  if (!l) return false;
  for (const AnimatorTransition& t : l->transitions) {
    if (!t.from.empty() && t.from != l->current) continue;
    if (t.atEnd && !clipEnded) continue;
    if (!t.trigger.empty() && triggers_.count(t.trigger) == 0) continue;
    bool holds = true;
    for (const AnimatorCondition& c : t.conditions) holds = holds && GetBool(c.parameter) == c.value;
    if (!holds) continue;
    if (t.from.empty() && t.trigger.empty() && l->current == t.to) continue;
    // Copied: playing may add transitions.
    const std::string to = t.to, trigger = t.trigger;
    if (!trigger.empty()) triggers_.erase(trigger);
    Play(to, layer);
    return true;
  }
  return false;
}

void Animator::EvaluateAll() {
  // A cue that sets a parameter while a transition is being taken is looked at with the next step.
  if (evaluating_ > 0) return;
  ++evaluating_;
  for (int i = 0; i < LayerCount(); ++i) Evaluate(i, Finished(i) && !CurrentState(i).empty());
  --evaluating_;
}

void Animator::Apply(const AnimationClip& clip, float t) {
  for (auto& track : clip.tracks)
    if (track.apply) track.apply(track.Sample(t));
}

}  // namespace mavrel::engine
