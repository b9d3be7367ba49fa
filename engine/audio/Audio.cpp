#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/AudioCache.h"
#include "engine/audio/AudioProject.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/Synth.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace mavrel::engine {

namespace {

uint32_t NameSeed(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

uint32_t SecondsToFrames(float seconds) {
  return seconds <= 0 ? 0 : static_cast<uint32_t>(seconds * AUDIO_SAMPLE_RATE);
}

// A thread making sounds in the background gives way to the one drawing the game.
void YieldToTheGame() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

// Renders every score into its clip, spread over a few threads; each clip depends only on its score.
void SynthesiseAll(const std::vector<const SynthScore*>& scores, std::vector<std::unique_ptr<AudioClip>>& clips,
                   int threads, bool background) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    if (background) YieldToTheGame();
    for (size_t i; (i = next.fetch_add(1)) < scores.size();) {
      *clips[i] = RenderScore(*scores[i], NameSeed(scores[i]->name));
    }
  };
  int n = threads > 0 ? threads : static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
  n = std::min<int>(n, static_cast<int>(scores.size()));
  std::vector<std::thread> pool;
  for (int i = 1; i < n; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

// Synthesis works in large buffers on several threads; once it is done, the memory they freed goes
// back to the system instead of staying with each thread's heap.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

AudioEngine::AudioEngine() : mixer_(&renderer_) {}

AudioEngine::~AudioEngine() {
  if (synthesis_.joinable()) synthesis_.join();
  Audio::Forget(this);
}

void AudioEngine::FinishSynthesis() {
  if (joined_) return;
  if (synthesis_.joinable()) synthesis_.join();
  joined_ = true;
  ReturnFreedMemory();
  Log::Debug("Audio: " + std::string(fromCache_ ? "read " : "synthesised ") + std::to_string(clips_.size()) +
             " clips in " + std::to_string(static_cast<int>(synthesisSeconds_ * 1000)) + " ms, in the background" +
             (fromCache_ ? " (from the cache)" : ""));
  if (!cacheProblem_.empty()) Log::Warning("Audio: the sounds are not kept for the next start: " + cacheProblem_);
  std::vector<std::string> waiting;
  waiting.swap(waitingMusic_);
  for (const std::string& name : waiting) PostEvent(name);
}

bool AudioEngine::Load(const AudioSettings& settings) {
  std::string folder = settings.folder.empty() ? Resources::Root() + "/Audio" : settings.folder;
  AudioProject project = LoadAudioProject(folder);
  problems_ = project.problems;
  AudioSettings keyed = settings;
  if (keyed.synthesise && !keyed.cacheFolder.empty() && keyed.cacheKey.empty()) keyed.cacheKey = AudioCacheKey(folder);
  bool built = Build(project, keyed);
  return built && project.problems.empty();
}

bool AudioEngine::Build(const AudioProject& project, const AudioSettings& settings) {
  if (!events_.empty() || mixer_.LayerCount() > 0) {
    Log::Error("Audio engine was already built; a second project was ignored");
    return false;
  }
  bool ok = true;
  // Clips first: layers, then every variation of every sound, in the project's order.
  std::vector<const SynthScore*> scores;
  for (const AudioProject::Layer& l : project.layers) scores.push_back(&l.score);
  for (const AudioProject::Sound& s : project.sounds)
    for (const SynthScore& v : s.variations) scores.push_back(&v);
  for (const SynthScore* s : scores) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = s->name;
    clip->loop = s->loop;
    clips_.push_back(std::move(clip));
  }
  if (settings.synthesise && settings.background) {
    // The worker owns copies of the scores; the clips it fills are reached by nobody else until it
    // says it is done.
    std::vector<SynthScore> owned;
    owned.reserve(scores.size());
    for (const SynthScore* s : scores) owned.push_back(*s);
    synthesised_.store(false, std::memory_order_relaxed);
    joined_ = false;
    synthesis_ = std::thread([this, owned = std::move(owned), threads = settings.threads,
                              folder = settings.cacheFolder, key = settings.cacheKey] {
      auto started = std::chrono::steady_clock::now();
      fromCache_ = ReadAudioCache(folder, key, clips_);
      if (!fromCache_) {
        std::vector<const SynthScore*> list;
        for (const SynthScore& s : owned) list.push_back(&s);
        SynthesiseAll(list, clips_, threads, true);
        if (!folder.empty() && !key.empty()) WriteAudioCache(folder, key, clips_, cacheProblem_);
      }
      synthesisSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      synthesised_.store(true, std::memory_order_release);
    });
  } else if (settings.synthesise) {
    auto started = std::chrono::steady_clock::now();
    fromCache_ = ReadAudioCache(settings.cacheFolder, settings.cacheKey, clips_);
    if (!fromCache_) {
      SynthesiseAll(scores, clips_, settings.threads, false);
      if (!settings.cacheFolder.empty() && !settings.cacheKey.empty() &&
          !WriteAudioCache(settings.cacheFolder, settings.cacheKey, clips_, cacheProblem_)) {
        Log::Warning("Audio: the sounds are not kept for the next start: " + cacheProblem_);
      }
    }
    synthesisSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ReturnFreedMemory();
    Log::Debug("Audio: " + std::string(fromCache_ ? "read " : "synthesised ") + std::to_string(clips_.size()) +
               " clips in " + std::to_string(static_cast<int>(synthesisSeconds_ * 1000)) + " ms" +
               (fromCache_ ? " (from the cache)" : ""));
  }

  // The mixer: a layer per music stem, the exposed parameters, the snapshots.
  for (const AudioProject::Layer& l : project.layers)
    if (mixer_.AddLayer(l.name, AudioBus::Music) < 0) ok = false;
  for (const AudioProject::Parameter& p : project.parameters) mixer_.AddParameter(p.name, p.bus, p.db);
  for (const AudioProject::Snapshot& s : project.snapshots) {
    std::vector<float> db(mixer_.LayerCount(), -80.0f);
    for (const auto& [layer, gain] : s.layerDb)
      if (int i = mixer_.LayerIndex(layer); i >= 0) db[i] = gain;
    mixer_.AddSnapshot(s.name, db);
  }
  if (!project.initialSnapshot.empty()) {
    AudioSnapshot initial = mixer_.FindSnapshot(project.initialSnapshot);
    if (initial.Valid()) mixer_.SetInitialSnapshot(initial);
    else ok = false;
  }

  // The events.
  size_t clip = project.layers.size();
  for (const AudioProject::Sound& s : project.sounds) {
    AudioEvent e;
    e.name = s.event;
    e.kind = AudioEvent::Kind::Sound;
    e.gain = DbToGain(s.gainDb);
    e.pan = s.pan;
    e.bus = s.bus;
    for (size_t k = 0; k < s.variations.size(); ++k) e.variations.push_back(clips_[clip++].get());
    events_.push_back(std::move(e));
  }
  for (const AudioProject::MusicEvent& m : project.musicEvents) {
    AudioEvent e;
    e.name = m.name;
    e.kind = m.start ? AudioEvent::Kind::StartMusic : AudioEvent::Kind::StopMusic;
    e.bus = AudioBus::Music;
    e.fade = m.fade;
    for (const std::string& l : m.layers)
      if (int i = mixer_.LayerIndex(l); i >= 0) e.layers.push_back(i);
    events_.push_back(std::move(e));
  }
  lastVariation_.assign(events_.size(), -1);
  Publish();
  if (!outputActive_) renderer_.ApplyPending();
  return ok;
}

const AudioEvent* AudioEngine::FindEvent(std::string_view name) const {
  for (const AudioEvent& e : events_)
    if (e.name == name) return &e;
  return nullptr;
}

std::vector<std::string> AudioEngine::EventNames() const {
  std::vector<std::string> names;
  for (const AudioEvent& e : events_) names.push_back(e.name);
  return names;
}

const AudioClip* AudioEngine::FindClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c.get();
  return nullptr;
}

bool AudioEngine::PostEvent(std::string_view name) {
  if (onPost) onPost(name);
  const AudioEvent* e = FindEvent(name);
  if (!e) {
    if (std::find(warnedUnknown_.begin(), warnedUnknown_.end(), name) == warnedUnknown_.end()) {
      warnedUnknown_.emplace_back(name);
      Log::Warning("Sound event \"" + std::string(name) + "\" is not in the audio project; nothing plays");
    }
    return false;
  }
  if (!Ready() || !joined_) {
    // Clips still being synthesised: a sound is let go, music waits for its stems.
    if (e->kind != AudioEvent::Kind::Sound) waitingMusic_.emplace_back(name);
    return true;
  }
  switch (e->kind) {
    case AudioEvent::Kind::Sound: {
      if (e->variations.empty()) break;
      // A different variation from the last one each time, chosen by the bank's own generator
      // (the game's random source is left alone).
      int& last = lastVariation_[e - events_.data()];
      int count = static_cast<int>(e->variations.size());
      choice_ ^= choice_ << 13;
      choice_ ^= choice_ >> 17;
      choice_ ^= choice_ << 5;
      int pick = count == 1 ? 0 : static_cast<int>(choice_ % static_cast<uint32_t>(count - (last >= 0 ? 1 : 0)));
      if (count > 1 && last >= 0 && pick >= last) ++pick;
      last = pick;
      lastPlayed_ = e->variations[pick];
      renderer_.Stage({AudioCommand::Kind::PlayVoice, e->bus, -1, e->variations[pick], e->gain, e->pan, 0});
      break;
    }
    case AudioEvent::Kind::StartMusic:
      for (int layer : e->layers) {
        const AudioClip* c = clips_[layer].get();
        renderer_.Stage({AudioCommand::Kind::StartLayer, AudioBus::Music, static_cast<int16_t>(layer), c, 1, 0,
                         SecondsToFrames(e->fade)});
      }
      break;
    case AudioEvent::Kind::StopMusic:
      for (int layer : e->layers)
        renderer_.Stage({AudioCommand::Kind::StopLayer, AudioBus::Music, static_cast<int16_t>(layer), nullptr, 0, 0,
                         SecondsToFrames(e->fade)});
      break;
  }
  Publish();
  return true;
}

void AudioEngine::Advance(double seconds) {
  if (!joined_ && Ready()) FinishSynthesis();
  mixer_.Advance(seconds);
  if (!outputActive_) renderer_.ApplyPending();
}

std::vector<float> AudioEngine::RenderOffline(size_t frames) {
  std::vector<float> out(frames * AUDIO_CHANNELS, 0.0f);
  if (outputActive_) {
    Log::Error("Audio cannot be rendered offline while an output device pulls it");
    return out;
  }
  renderer_.Render(out.data(), frames);
  return out;
}

namespace {
// The engine the program started and the one the game's sound facade posts to.
struct AudioState {
  std::unique_ptr<AudioEngine> started;
  AudioEngine* current = nullptr;
  ~AudioState() {
    current = nullptr;
    started.reset();
  }
};

AudioState& State() { return Context::Current().Get<AudioState>(); }
std::unique_ptr<AudioEngine>& Started() { return State().started; }
AudioEngine*& CurrentSlot() { return State().current; }
}  // namespace

AudioEngine& Audio::Start(const AudioSettings& settings) {
  Started().reset();
  Started() = std::make_unique<AudioEngine>();
  CurrentSlot() = Started().get();
  Started()->Load(settings);
  return *Started();
}

AudioEngine* Audio::Current() { return CurrentSlot(); }

void Audio::SetCurrent(AudioEngine* engine) { CurrentSlot() = engine ? engine : Started().get(); }

void Audio::Forget(AudioEngine* engine) {
  // An engine may outlive the context it was current in; then there is nothing to forget.
  Context* context = Context::CurrentOrNull();
  AudioState* state = context ? context->Find<AudioState>() : nullptr;
  if (!state || state->current != engine) return;
  AudioEngine* started = state->started.get();
  state->current = started != engine ? started : nullptr;
}

bool Audio::PostEvent(std::string_view name) {
  AudioEngine* e = Current();
  return e && e->PostEvent(name);
}

}  // namespace mavrel::engine
