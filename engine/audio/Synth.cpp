#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mavrel::engine {

namespace {

constexpr double FS = AUDIO_SAMPLE_RATE;
constexpr float PI = 3.14159265358979f;
constexpr int CONTROL = 16;  // frames between updates of pitch, filter and envelope shape

// Sine by table with linear interpolation; the phase is in cycles.
struct SineTable {
  static constexpr int N = 4096;
  std::array<float, N + 1> v{};
  SineTable() {
    for (int i = 0; i <= N; ++i) v[i] = static_cast<float>(std::sin(2.0 * 3.141592653589793 * i / N));
  }
  float operator()(double phase) const {
    double p = phase - std::floor(phase);
    double x = p * N;
    int i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return v[i] + (v[i + 1] - v[i]) * f;
  }
};
const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// A small deterministic source for noise and phases.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float Bipolar() { return static_cast<float>(Next()) / 2147483648.0f - 1.0f; }
  float Unit() { return static_cast<float>(Next()) / 4294967296.0f; }
};

float PolyBlep(double t, double dt) {
  if (t < dt) {
    double x = t / dt;
    return static_cast<float>(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    double x = (t - 1.0) / dt;
    return static_cast<float>(x * x + x + x + 1.0);
  }
  return 0;
}

// Topology-preserving state-variable filter.
struct Svf {
  float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1.4f;
  void Set(float cutoff, float resonance) {
    float c = std::clamp(cutoff, 20.0f, static_cast<float>(FS * 0.45));
    float g = std::tan(PI * c / static_cast<float>(FS));
    k = 1.414f - 1.35f * std::clamp(resonance, 0.0f, 1.0f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  float Process(float v0, FilterType type) {
    float v3 = v0 - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (type) {
      case FilterType::LowPass: return v2;
      case FilterType::HighPass: return v0 - k * v1 - v2;
      case FilterType::BandPass: return v1 * k;
      case FilterType::None: break;
    }
    return v0;
  }
};

// Where the rendered voices go before the effects.
struct Bus {
  size_t length = 0;
  bool wrap = false;
  std::vector<float> left, right, reverb, delay;
  void Resize(size_t n) {
    length = n;
    left.assign(n, 0);
    right.assign(n, 0);
    reverb.assign(n, 0);
    delay.assign(n, 0);
  }
};

float EnvelopeAt(const SynthEnvelope& e, double t, double hold, float releaseFrom) {
  if (t >= hold) {
    double tau = std::max(0.001, e.release / 5.0);
    return releaseFrom * static_cast<float>(std::exp(-(t - hold) / tau));
  }
  if (t < e.attack) return static_cast<float>(t / e.attack);
  double tau = std::max(0.001, e.decay / 5.0);
  return e.sustain + (1 - e.sustain) * static_cast<float>(std::exp(-(t - e.attack) / tau));
}

void RenderNote(const SynthPart& part, const SynthNote& note, Bus& bus, uint32_t seed) {
  const SynthInstrument& ins = part.instrument;
  const SynthEnvelope& env = ins.envelope;
  Rng rng(seed);
  const double hold = std::max(0.0, note.duration);
  const size_t frames = static_cast<size_t>(NoteSoundingTime(ins, note) * FS) + 1;
  const size_t start = static_cast<size_t>(std::llround(note.time * FS));
  if (!bus.wrap && start >= bus.length) return;
  // Level at the start of the release (a short note may not have finished its attack).
  const float releaseFrom = EnvelopeAt(env, hold, hold + 1, 0);

  float pan = std::clamp(part.pan + note.pan, -1.0f, 1.0f);
  float angle = (pan + 1) * 0.25f * PI;
  float amp = part.gain * ins.gain * note.velocity;
  float gl = std::cos(angle) * 1.41421356f * amp;
  float gr = std::sin(angle) * 1.41421356f * amp;

  struct OscState {
    double phase = 0, modPhase = 0, inc = 0;
  };
  std::vector<OscState> osc(ins.oscillators.size());
  for (size_t i = 0; i < osc.size(); ++i)
    if (ins.oscillators[i].wave != Wave::Sine) osc[i].phase = rng.Unit();
  Svf filter;
  const bool filtered = ins.filter.type != FilterType::None;
  const SineTable& sine = Sine();
  const float pitchTau = std::max(0.0005f, ins.pitchTime / 4.0f);
  const float drive = ins.drive > 0 ? 1 + ins.drive * 4 : 0;
  const float driveNorm = drive > 0 ? 1.0f / std::tanh(drive) : 1;

  float envLevel = 0, envStep = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (i % CONTROL == 0) {
      double t = i / FS;
      float pitch = note.pitch;
      if (ins.pitchStart != 0) pitch += ins.pitchStart * std::exp(-static_cast<float>(t) / pitchTau);
      if (ins.bend != 0 && hold > 0) pitch += ins.bend * static_cast<float>(std::min(1.0, t / hold));
      if (ins.vibratoCents != 0)
        pitch += ins.vibratoCents / 100.0f * sine(t * ins.vibratoRate) * static_cast<float>(std::min(1.0, t * 2));
      double base = 440.0 * std::exp2((pitch - 69.0) / 12.0);
      for (size_t k = 0; k < osc.size(); ++k) {
        const SynthOscillator& o = ins.oscillators[k];
        osc[k].inc = base * std::exp2((o.semitones + o.detuneCents / 100.0) / 12.0) / FS;
      }
      // The envelope is drawn as straight pieces between control points.
      float e0 = EnvelopeAt(env, t, hold, releaseFrom);
      float e1 = EnvelopeAt(env, t + CONTROL / FS, hold, releaseFrom);
      envLevel = e0;
      envStep = (e1 - e0) / CONTROL;
      if (filtered) {
        const SynthFilter& f = ins.filter;
        float c = f.cutoff;
        if (f.keyTrack != 0) c *= std::exp2((pitch - 60.0f) / 12.0f * f.keyTrack);
        if (f.cutoffEnd > 0 && f.sweep > 0)
          c *= std::pow(f.cutoffEnd / f.cutoff, std::min(1.0f, static_cast<float>(t) / f.sweep));
        if (f.envelope != 0) c *= std::exp2(f.envelope * e0);
        filter.Set(c, f.resonance);
      }
    }
    const double t = i / FS;
    float v = 0;
    for (size_t k = 0; k < osc.size(); ++k) {
      const SynthOscillator& o = ins.oscillators[k];
      OscState& s = osc[k];
      float x = 0;
      switch (o.wave) {
        case Wave::Sine: {
          double pm = 0;
          if (o.fmIndex != 0) {
            float index = o.fmDecay > 0 ? o.fmIndex * std::exp(-static_cast<float>(t) / o.fmDecay) : o.fmIndex;
            pm = index * sine(s.modPhase) / (2 * PI);
            s.modPhase += s.inc * o.fmRatio;
            if (s.modPhase >= 1) s.modPhase -= std::floor(s.modPhase);
          }
          x = sine(s.phase + pm);
          break;
        }
        case Wave::Triangle: x = static_cast<float>(4.0 * std::abs(s.phase - 0.5) - 1.0); break;
        case Wave::Saw: x = static_cast<float>(2.0 * s.phase - 1.0) - PolyBlep(s.phase, s.inc); break;
        case Wave::Square: {
          double pw = o.pulseWidth;
          x = (s.phase < pw ? 1.0f : -1.0f) + PolyBlep(s.phase, s.inc);
          double q = s.phase + 1.0 - pw;
          x -= PolyBlep(q - std::floor(q), s.inc);
          break;
        }
        case Wave::Noise: x = rng.Bipolar(); break;
      }
      v += x * o.level;
      s.phase += s.inc;
      if (s.phase >= 1) s.phase -= std::floor(s.phase);
    }
    if (filtered) v = filter.Process(v, ins.filter.type);
    if (drive > 0) v = std::tanh(v * drive) * driveNorm;
    v *= envLevel;
    envLevel += envStep;

    size_t at = start + i;
    if (bus.wrap) at %= bus.length;
    else if (at >= bus.length) break;
    bus.left[at] += v * gl;
    bus.right[at] += v * gr;
    if (part.reverbSend > 0) bus.reverb[at] += v * amp * part.reverbSend;
    if (part.delaySend > 0) bus.delay[at] += v * amp * part.delaySend;
  }
}

// A Schroeder-Moorer reverb in the manner of Freeverb: eight damped combs into four all-passes, per side.
class Reverb {
 public:
  Reverb(const SynthReverb& p) {
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int passes[4] = {556, 441, 341, 225};
    const double scale = FS / 44100.0;
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < 8; ++i) comb_[side][i].buf.assign(static_cast<size_t>((combs[i] + side * 23) * scale), 0);
      for (int i = 0; i < 4; ++i) pass_[side][i].buf.assign(static_cast<size_t>((passes[i] + side * 23) * scale), 0);
    }
    feedback_ = std::clamp(p.size, 0.0f, 1.0f) * 0.28f + 0.7f;
    damp_ = std::clamp(p.damp, 0.0f, 1.0f) * 0.4f;
    float w = std::clamp(p.width, 0.0f, 1.0f);
    wet1_ = p.gain * (w / 2 + 0.5f);
    wet2_ = p.gain * ((1 - w) / 2);
  }
  void Process(float in, float& outL, float& outR) {
    float x = in * 0.015f * 2;
    float o[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      for (Comb& c : comb_[side]) {
        float y = c.buf[c.i];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buf[c.i] = x + c.store * feedback_;
        if (++c.i == c.buf.size()) c.i = 0;
        o[side] += y;
      }
      for (Pass& a : pass_[side]) {
        float b = a.buf[a.i];
        float y = -o[side] + b;
        a.buf[a.i] = o[side] + b * 0.5f;
        if (++a.i == a.buf.size()) a.i = 0;
        o[side] = y;
      }
    }
    outL = o[0] * wet1_ + o[1] * wet2_;
    outR = o[1] * wet1_ + o[0] * wet2_;
  }

 private:
  struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float store = 0;
  };
  struct Pass {
    std::vector<float> buf;
    size_t i = 0;
  };
  Comb comb_[2][8];
  Pass pass_[2][4];
  float feedback_, damp_, wet1_, wet2_;
};

// A feedback delay, ping-ponging between the sides when asked, darker with every repeat.
class Delay {
 public:
  Delay(const SynthDelay& p)
      : length_(std::max<size_t>(1, static_cast<size_t>(p.time * FS))),
        l_(length_, 0),
        r_(length_, 0),
        feedback_(std::clamp(p.feedback, 0.0f, 0.95f)),
        damp_(std::clamp(p.damp, 0.0f, 0.99f)),
        pingPong_(p.pingPong),
        gain_(p.gain) {}
  void Process(float in, float& outL, float& outR) {
    float yl = l_[i_], yr = r_[i_];
    lowL_ = yl * (1 - damp_) + lowL_ * damp_;
    lowR_ = yr * (1 - damp_) + lowR_ * damp_;
    if (pingPong_) {
      l_[i_] = in + lowR_ * feedback_;
      r_[i_] = lowL_ * feedback_;
    } else {
      l_[i_] = in + lowL_ * feedback_;
      r_[i_] = in + lowR_ * feedback_;
    }
    if (++i_ == length_) i_ = 0;
    outL = yl * gain_;
    outR = yr * gain_;
  }

 private:
  size_t length_;
  std::vector<float> l_, r_;
  size_t i_ = 0;
  float feedback_, damp_;
  bool pingPong_;
  float gain_;
  float lowL_ = 0, lowR_ = 0;
};

double DelayTail(const SynthDelay& d) {
  float fb = std::clamp(d.feedback, 0.01f, 0.95f);
  // Repeats until they are 60 dB down.
  return d.time * (1 + std::ceil(std::log(0.001) / std::log(fb)));
}

bool Any(const std::vector<float>& v) {
  return std::any_of(v.begin(), v.end(), [](float x) { return x != 0; });
}

// Runs an effect over the send plus its tail, adding into the output (wrapped for loops).
template <class Effect>
void AddEffect(Effect effect, const std::vector<float>& send, double tail, bool wrap, std::vector<float>& left,
               std::vector<float>& right) {
  const size_t n = send.size();
  const size_t total = n + static_cast<size_t>(tail * FS);
  if (!wrap) {
    left.resize(std::max(left.size(), total), 0);
    right.resize(std::max(right.size(), total), 0);
  }
  for (size_t i = 0; i < total; ++i) {
    float l, r;
    effect.Process(i < n ? send[i] : 0.0f, l, r);
    size_t at = wrap ? i % n : i;
    left[at] += l;
    right[at] += r;
  }
}

}  // namespace

float LoudestRmsDb(const std::vector<float>& samples) {
  const size_t frames = samples.size() / 2;
  const size_t window = AUDIO_SAMPLE_RATE / 20;
  std::vector<double> prefix(frames + 1, 0);
  for (size_t i = 0; i < frames; ++i)
    prefix[i + 1] = prefix[i] + 0.5 * (samples[2 * i] * samples[2 * i] + samples[2 * i + 1] * samples[2 * i + 1]);
  double best = 0;
  const size_t w = std::min(window, frames);
  for (size_t i = 0; w > 0 && i + w <= frames; i += 48) best = std::max(best, (prefix[i + w] - prefix[i]) / w);
  return best > 0 ? static_cast<float>(10 * std::log10(best)) : -120.0f;
}

double NoteSoundingTime(const SynthInstrument& instrument, const SynthNote& note) {
  return std::max(0.0, note.duration) + std::max(0.001f, instrument.envelope.release);
}

AudioClip RenderScore(const SynthScore& score, uint32_t seed) {
  AudioClip clip;
  clip.name = score.name;
  clip.loop = score.loop;
  Bus bus;
  bus.wrap = score.loop;
  double end = score.length;
  if (!score.loop)
    for (const SynthPart& p : score.parts)
      for (const SynthNote& n : p.notes) end = std::max(end, n.time + NoteSoundingTime(p.instrument, n));
  bus.Resize(std::max<size_t>(1, static_cast<size_t>(std::ceil(end * FS))));

  uint32_t noteSeed = seed;
  for (const SynthPart& p : score.parts)
    for (const SynthNote& n : p.notes) RenderNote(p, n, bus, noteSeed = noteSeed * 1664525u + 1013904223u);

  if (Any(bus.reverb)) AddEffect(Reverb(score.reverb), bus.reverb, score.reverb.tail, bus.wrap, bus.left, bus.right);
  if (Any(bus.delay)) AddEffect(Delay(score.delay), bus.delay, DelayTail(score.delay), bus.wrap, bus.left, bus.right);

  const size_t frames = bus.left.size();
  float peak = 0;
  for (size_t i = 0; i < frames; ++i) peak = std::max({peak, std::abs(bus.left[i]), std::abs(bus.right[i])});
  float scale = 1;
  if (score.loudnessDb <= 0) {
    std::vector<float> mix(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
      mix[2 * i] = bus.left[i];
      mix[2 * i + 1] = bus.right[i];
    }
    float loud = LoudestRmsDb(mix);
    if (loud > -120) scale = std::pow(10.0f, (score.loudnessDb - loud) / 20.0f);
    // Never louder than the peak allows.
    float cap = DbToGain(score.peakDb <= 0 ? score.peakDb : -1.0f);
    if (peak * scale > cap) scale = cap / peak;
  } else if (score.peakDb <= 0 && peak > 0) {
    scale = DbToGain(score.peakDb) / peak;
  }
  scale *= score.gain;

  // One-shots end where they fall silent, with a short fade so they never end on a click.
  size_t used = frames;
  if (!score.loop) {
    const float floor = 0.0001f / std::max(scale, 1e-6f);
    while (used > 1 && std::abs(bus.left[used - 1]) < floor && std::abs(bus.right[used - 1]) < floor) --used;
  }
  clip.samples.resize(used * 2);
  const size_t fade = score.loop ? 0 : std::min<size_t>(used, AUDIO_SAMPLE_RATE / 200);
  for (size_t i = 0; i < used; ++i) {
    float g = scale;
    if (i + fade >= used && fade > 0) g *= static_cast<float>(used - i) / fade;
    clip.samples[2 * i] = ToClipSample(bus.left[i] * g);
    clip.samples[2 * i + 1] = ToClipSample(bus.right[i] * g);
  }
  return clip;
}

}  // namespace mavrel::engine
