#include "engine/audio/AudioProject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/ReadFile.h"

namespace mavrel::engine {

namespace {

using Json = nlohmann::ordered_json;

// A problem in one item of a description; caught where the item is parsed.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Problem(AudioProject& project, const std::string& file, const std::string& where, const std::string& what) {
  std::string line = file + ": " + where + ": " + what;
  project.problems.push_back(line);
  Log::Error(line);
}

// The values a number of the format may take (see the table in AudioProject.h).
struct Range {
  double min, max;
};

constexpr Range LEVEL{0, 10}, UNIT{0, 1}, PAN{-1, 1}, DB{-96, 24}, DBFS{-96, 0}, SEMITONES{-96, 96},
    CENTS{-1200, 1200}, PULSE_WIDTH{0.05, 0.95}, FM_RATIO{0, 32}, FM_INDEX{0, 100}, SECONDS{0, 30},
    HERTZ{0, 24000}, CUTOFF{1, 24000}, OCTAVES{-10, 10}, VIBRATO_RATE{0, 100}, VIBRATO_DEPTH{0, 1200},
    DRIVE{0, 100}, FADE{0, 60}, TEMPO{20, 600}, BARS{0, 1024}, BEATS_PER_BAR{1, 64}, BEATS{0, 4096},
    NOTE_BEAT{-16, 4096}, NOTE_BEATS{0, 64}, STEP{1.0 / 64, 16}, STRUM{0, 4}, EVERY{0, 4096},
    VELOCITY{0, 2}, PITCH{0, 135}, ARP_OCTAVES{1, 8}, REVERB_TAIL{0, 10}, DELAY_BEATS{1.0 / 64, 16},
    FEEDBACK{0, 0.8};
// Whole scores: how long one lasts (notes and their release included), how long the delay's step
// is, and how many notes one part plays.
constexpr double MAX_SCORE_SECONDS = 60;
constexpr double MAX_DELAY_SECONDS = 1;
constexpr size_t MAX_PART_NOTES = 100000;

std::string Shown(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// `value`, refused with the field's name and range when outside it.
double InRange(double value, const std::string& what, Range range) {
  if (!(value >= range.min && value <= range.max))
    throw Bad(what + " must be from " + Shown(range.min) + " to " + Shown(range.max) + " (it is " + Shown(value) + ")");
  return value;
}

float Num(const Json& j, const char* key, float fallback, Range range) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) throw Bad(std::string("\"") + key + "\" must be a number");
  return static_cast<float>(InRange(it->get<double>(), std::string("\"") + key + "\"", range));
}

// A number inside a list, checked against its range.
double ListNumber(const Json& j, const std::string& what, Range range) {
  if (!j.is_number()) throw Bad(what + " must be a number");
  return InRange(j.get<double>(), what, range);
}

bool Flag(const Json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) throw Bad(std::string("\"") + key + "\" must be true or false");
  return it->get<bool>();
}

std::string Text(const Json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_string()) throw Bad(std::string("\"") + key + "\" must be a string");
  return it->get<std::string>();
}

const Json& Object(const Json& j, const char* what) {
  if (!j.is_object()) throw Bad(std::string(what) + " must be an object");
  return j;
}

// Reads [a, b, ...] of numbers into `out` (as many as are given, at most out.size()), each within
// its range.
void Numbers(const Json& j, const char* key, std::vector<float*> out, std::vector<Range> ranges) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_array() || it->size() > out.size())
    throw Bad(std::string("\"") + key + "\" must be a list of at most " + std::to_string(out.size()) + " numbers");
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) throw Bad(std::string("\"") + key + "\" must hold numbers only");
    *out[i] = static_cast<float>(
        InRange((*it)[i].get<double>(), std::string("\"") + key + "\" item " + std::to_string(i + 1), ranges[i]));
  }
}

AudioBus ParseBus(const std::string& name) {
  if (name == "Music") return AudioBus::Music;
  if (name == "SFX") return AudioBus::Sfx;
  throw Bad("unknown bus \"" + name + "\" (Music or SFX)");
}

Wave ParseWave(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "square") return Wave::Square;
  if (name == "noise") return Wave::Noise;
  throw Bad("unknown wave \"" + name + "\"");
}

FilterType ParseFilterType(const std::string& name) {
  if (name == "lowpass") return FilterType::LowPass;
  if (name == "highpass") return FilterType::HighPass;
  if (name == "bandpass") return FilterType::BandPass;
  if (name == "none") return FilterType::None;
  throw Bad("unknown filter type \"" + name + "\"");
}

SynthInstrument ParseInstrument(const Json& j, const AudioProject& project) {
  Object(j, "an instrument");
  SynthInstrument ins;
  if (j.contains("like")) {
    std::string base = Text(j, "like", "");
    auto it = project.instruments.find(base);
    if (it == project.instruments.end()) throw Bad("\"like\" names an unknown instrument \"" + base + "\"");
    ins = it->second;
  }
  if (j.contains("osc")) {
    const Json& list = j["osc"];
    if (!list.is_array() || list.empty()) throw Bad("\"osc\" must be a non-empty list");
    ins.oscillators.clear();
    for (const Json& o : list) {
      Object(o, "an oscillator");
      SynthOscillator osc;
      osc.wave = ParseWave(Text(o, "wave", "sine"));
      osc.level = Num(o, "level", 1, LEVEL);
      osc.semitones = Num(o, "semitones", 0, SEMITONES);
      osc.detuneCents = Num(o, "detune", 0, CENTS);
      osc.pulseWidth = std::clamp(Num(o, "pw", 0.5f, PULSE_WIDTH), 0.05f, 0.95f);
      Numbers(o, "fm", {&osc.fmRatio, &osc.fmIndex, &osc.fmDecay}, {FM_RATIO, FM_INDEX, SECONDS});
      ins.oscillators.push_back(osc);
    }
  }
  if (ins.oscillators.empty()) ins.oscillators.push_back({});
  SynthEnvelope& e = ins.envelope;
  Numbers(j, "env", {&e.attack, &e.decay, &e.sustain, &e.release}, {SECONDS, SECONDS, UNIT, SECONDS});
  e.attack = std::max(0.0005f, e.attack);
  e.sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  if (j.contains("filter")) {
    const Json& f = Object(j["filter"], "\"filter\"");
    SynthFilter& s = ins.filter;
    s.type = ParseFilterType(Text(f, "type", "lowpass"));
    s.cutoff = Num(f, "cutoff", s.cutoff, CUTOFF);
    s.cutoffEnd = Num(f, "to", s.cutoffEnd, HERTZ);
    s.sweep = Num(f, "sweep", s.sweep, SECONDS);
    s.resonance = Num(f, "res", s.resonance, UNIT);
    s.keyTrack = Num(f, "key", s.keyTrack, UNIT);
    s.envelope = Num(f, "env", s.envelope, OCTAVES);
  }
  Numbers(j, "pitch", {&ins.pitchStart, &ins.pitchTime}, {SEMITONES, SECONDS});
  ins.bend = Num(j, "bend", ins.bend, SEMITONES);
  Numbers(j, "vibrato", {&ins.vibratoRate, &ins.vibratoCents}, {VIBRATO_RATE, VIBRATO_DEPTH});
  ins.drive = Num(j, "drive", ins.drive, DRIVE);
  if (j.contains("gain")) ins.gain = DbToGain(Num(j, "gain", 0, DB));
  return ins;
}

SynthInstrument ResolveInstrument(const Json& j, const AudioProject& project) {
  if (j.is_string()) {
    auto it = project.instruments.find(j.get<std::string>());
    if (it == project.instruments.end()) throw Bad("unknown instrument \"" + j.get<std::string>() + "\"");
    return it->second;
  }
  return ParseInstrument(j, project);
}

std::vector<float> ParseChord(const Json& j) {
  std::vector<float> pitches;
  if (j.is_number()) {
    pitches.push_back(static_cast<float>(ListNumber(j, "a pitch", PITCH)));
    return pitches;
  }
  if (!j.is_string()) throw Bad("a pitch must be a note name or a number");
  std::string text = j.get<std::string>();
  if (text == "r") return pitches;
  std::stringstream in(text);
  std::string one;
  while (std::getline(in, one, '+')) {
    float p;
    if (!ParsePitch(one, p)) throw Bad("\"" + one + "\" is not a pitch");
    pitches.push_back(static_cast<float>(InRange(p, "the pitch \"" + one + "\"", PITCH)));
  }
  return pitches;
}

struct Timing {
  double secondsPerBeat = 1;
  double loopBeats = 0;  // 0 for one-shots
};

// Repeats notes written for `every` beats until the loop is full.
void Repeat(std::vector<SynthNote>& notes, double everyBeats, const Timing& t) {
  if (everyBeats <= 0 || t.loopBeats <= 0) return;
  const size_t written = notes.size();
  if (written * std::ceil(t.loopBeats / everyBeats) > MAX_PART_NOTES)
    throw Bad("\"every\" repeats the part to more than " + std::to_string(MAX_PART_NOTES) + " notes");
  for (double offset = everyBeats; offset < t.loopBeats - 1e-9; offset += everyBeats)
    for (size_t i = 0; i < written; ++i) {
      SynthNote n = notes[i];
      n.time += offset * t.secondsPerBeat;
      notes.push_back(n);
    }
}

SynthPart ParsePart(const Json& j, const AudioProject& project, const Timing& t, uint32_t seed) {
  Object(j, "a part");
  SynthPart part;
  if (!j.contains("instrument")) throw Bad("a part needs an \"instrument\"");
  part.instrument = ResolveInstrument(j["instrument"], project);
  part.gain = DbToGain(Num(j, "gain", 0, DB));
  part.pan = Num(j, "pan", 0, PAN);
  part.reverbSend = Num(j, "reverb", 0, UNIT);
  part.delaySend = Num(j, "delay", 0, UNIT);
  const float transpose = Num(j, "transpose", 0, SEMITONES);
  const double strum = Num(j, "strum", 0, STRUM) * t.secondsPerBeat;
  const double spb = t.secondsPerBeat;
  auto add = [&](double beat, float pitch, double beats, float velocity, float pan) {
    if (part.notes.size() >= MAX_PART_NOTES)
      throw Bad("a part plays at most " + std::to_string(MAX_PART_NOTES) + " notes");
    part.notes.push_back({beat * spb, beats * spb, pitch + transpose, velocity, pan});
  };

  if (j.contains("notes")) {
    const Json& list = j["notes"];
    if (!list.is_array()) throw Bad("\"notes\" must be a list");
    for (const Json& n : list) {
      if (!n.is_array() || n.size() < 3 || n.size() > 5 || !n[0].is_number() || !n[2].is_number())
        throw Bad("a note must be [beat, pitch, beats, velocity?, pan?]");
      if ((n.size() > 3 && !n[3].is_number()) || (n.size() > 4 && !n[4].is_number()))
        throw Bad("a note's velocity and pan must be numbers");
      std::vector<float> chord = ParseChord(n[1]);
      const double beat = ListNumber(n[0], "a note's beat", NOTE_BEAT);
      const double beats = ListNumber(n[2], "a note's beats", NOTE_BEATS);
      float velocity = n.size() > 3 ? static_cast<float>(ListNumber(n[3], "a note's velocity", VELOCITY)) : 1.0f;
      float pan = n.size() > 4 ? static_cast<float>(ListNumber(n[4], "a note's pan", PAN)) : 0.0f;
      for (size_t k = 0; k < chord.size(); ++k) add(beat + k * strum / spb, chord[k], beats, velocity, pan);
    }
  } else if (j.contains("pattern")) {
    std::string pattern = Text(j, "pattern", "");
    std::vector<float> pitch = ParseChord(j.contains("pitch") ? j["pitch"] : Json("C4"));
    if (pitch.empty()) throw Bad("a pattern needs a \"pitch\"");
    double step = Num(j, "step", 0.25f, STEP);
    double length = Num(j, "length", static_cast<float>(step), NOTE_BEATS);
    std::vector<std::pair<double, float>> hits;
    double beat = 0;
    for (char c : pattern) {
      if (c == ' ' || c == '|') continue;
      float v = c == 'X' ? 1.0f : c == 'x' ? 0.8f : c == 'o' ? 0.5f : 0.0f;
      if (v == 0 && c != '.' && c != '-') throw Bad(std::string("unknown pattern step '") + c + "'");
      if (v > 0) hits.push_back({beat, v});
      beat += step;
    }
    double span = beat;
    double until = t.loopBeats > 0 ? t.loopBeats : span;
    for (double offset = 0; offset < until - 1e-9 && span > 0; offset += span)
      for (auto& [b, v] : hits)
        if (offset + b < until - 1e-9)
          for (float p : pitch) add(offset + b, p, length, v, 0);
  } else if (j.contains("arp")) {
    const Json& a = Object(j["arp"], "\"arp\"");
    double step = Num(a, "step", 0.25f, STEP);
    double length = Num(a, "length", static_cast<float>(step), NOTE_BEATS);
    int octaves = std::max(1, static_cast<int>(Num(a, "octaves", 1, ARP_OCTAVES)));
    float velocity = Num(a, "velocity", 1, VELOCITY);
    std::string order = Text(a, "order", "up");
    if (order != "up" && order != "down" && order != "updown") throw Bad("unknown arp order \"" + order + "\"");
    if (!a.contains("chords") || !a["chords"].is_array()) throw Bad("an arp needs \"chords\"");
    double beat = 0;
    for (const Json& c : a["chords"]) {
      if (!c.is_array() || c.size() != 2 || !c[1].is_number()) throw Bad("an arp chord must be [pitches, beats]");
      std::vector<float> chord = ParseChord(c[0]);
      std::sort(chord.begin(), chord.end());
      std::vector<float> run;
      for (int o = 0; o < octaves; ++o)
        for (float p : chord) run.push_back(p + 12.0f * o);
      if (order == "down") std::reverse(run.begin(), run.end());
      if (order == "updown" && run.size() > 2)
        for (size_t k = run.size() - 2; k > 0; --k) run.push_back(run[k]);
      double beats = ListNumber(c[1], "an arp chord's beats", BEATS);
      size_t k = 0;
      for (double b = 0; b < beats - 1e-9 && !run.empty(); b += step, ++k)
        add(beat + b, run[k % run.size()], length, velocity, 0);
      beat += beats;
    }
  } else {
    throw Bad("a part needs \"notes\", \"pattern\" or \"arp\"");
  }
  const double every = Num(j, "every", 0, EVERY);
  if (every > 0 && every < 1.0 / 16) throw Bad("\"every\" must be 0 (no repeat) or at least 1/16 beat");
  Repeat(part.notes, every, t);
  if (float h = std::clamp(Num(j, "humanize", 0, UNIT), 0.0f, 1.0f); h > 0) {
    uint32_t s = seed | 1;
    for (SynthNote& n : part.notes) {
      s ^= s << 13;
      s ^= s >> 17;
      s ^= s << 5;
      n.velocity *= 1.0f - h * static_cast<float>(s) / 4294967296.0f;
    }
  }
  return part;
}

SynthScore ParseScore(const Json& j, const AudioProject& project, bool loop, const std::string& name) {
  Object(j, "a score");
  SynthScore score;
  score.name = name;
  score.loop = loop;
  float tempo = Num(j, "tempo", 60, TEMPO);
  Timing t;
  t.secondsPerBeat = 60.0 / tempo;
  double beats = Num(j, "bars", 0, BARS) * Num(j, "beatsPerBar", 4, BEATS_PER_BAR);
  if (j.contains("length")) beats = Num(j, "length", 0, BEATS);
  if (loop) {
    if (beats <= 0) throw Bad("a loop needs \"bars\" or \"length\"");
    t.loopBeats = beats;
  }
  score.length = beats * t.secondsPerBeat;
  if (score.length > MAX_SCORE_SECONDS)
    throw Bad("the score lasts " + Shown(score.length) + " s; at most " + Shown(MAX_SCORE_SECONDS) + " s");
  if (j.contains("reverb")) {
    const Json& r = Object(j["reverb"], "\"reverb\"");
    score.reverb.size = Num(r, "size", score.reverb.size, UNIT);
    score.reverb.damp = Num(r, "damp", score.reverb.damp, UNIT);
    score.reverb.width = Num(r, "width", score.reverb.width, UNIT);
    score.reverb.tail = std::max(0.0f, Num(r, "tail", score.reverb.tail, REVERB_TAIL));
    score.reverb.gain = DbToGain(Num(r, "gain", 0, DB));
  }
  if (j.contains("delay")) {
    const Json& d = Object(j["delay"], "\"delay\"");
    score.delay.time = static_cast<float>(Num(d, "time", 0.75f, DELAY_BEATS) * t.secondsPerBeat);
    score.delay.feedback = Num(d, "feedback", score.delay.feedback, FEEDBACK);
    score.delay.damp = Num(d, "damp", score.delay.damp, UNIT);
    score.delay.pingPong = Flag(d, "pingpong", true);
    score.delay.gain = DbToGain(Num(d, "gain", 0, DB));
    if (score.delay.time > MAX_DELAY_SECONDS)
      throw Bad("the delay's \"time\" is " + Shown(score.delay.time) + " s; at most " + Shown(MAX_DELAY_SECONDS) + " s");
  }
  if (j.contains("peak")) {
    score.peakDb = Num(j, "peak", 0, DBFS);
  }
  if (j.contains("loudness")) {
    score.loudnessDb = Num(j, "loudness", 0, DBFS);
  }
  score.gain = DbToGain(Num(j, "gain", 0, DB));
  if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty()) throw Bad("a score needs \"parts\"");
  uint32_t seed = 1;
  for (const Json& p : j["parts"]) {
    seed = seed * 747796405u + 2891336453u;
    score.parts.push_back(ParsePart(p, project, t, seed));
  }
  if (!loop) {
    double end = score.length;
    for (const SynthPart& part : score.parts)
      for (const SynthNote& n : part.notes) end = std::max(end, n.time + NoteSoundingTime(part.instrument, n));
    if (end > MAX_SCORE_SECONDS)
      throw Bad("the sound lasts " + Shown(end) + " s with its notes; at most " + Shown(MAX_SCORE_SECONDS) + " s");
  }
  return score;
}

std::optional<Json> ParseFile(const std::string& text, const std::string& file, AudioProject& project) {
  try {
    Json j = Json::parse(text);
    if (!j.is_object()) {
      Problem(project, file, "file", "the top level must be an object");
      return std::nullopt;
    }
    return j;
  } catch (const Json::exception& e) {
    Problem(project, file, "file", std::string("not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

// Runs `body` for one item, turning its problems into lines naming the file and the item.
template <class F>
void Item(AudioProject& project, const std::string& file, const std::string& where, F body) {
  try {
    body();
  } catch (const Bad& e) {
    Problem(project, file, where, e.what());
  } catch (const Json::exception& e) {
    Problem(project, file, where, e.what());
  }
}

}  // namespace

bool ParsePitch(const std::string& raw, float& pitch) {
  std::string s;
  for (char c : raw)
    if (!std::isspace(static_cast<unsigned char>(c))) s += c;
  if (s.empty()) return false;
  if (std::isdigit(static_cast<unsigned char>(s[0]))) {
    size_t used = 0;
    try {
      pitch = std::stof(s, &used);
    } catch (const std::exception&) {
      return false;
    }
    return used == s.size();
  }
  static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semis = steps[letter - 'A'];
  size_t i = 1;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) semis += s[i++] == '#' ? 1 : -1;
  if (i >= s.size()) return false;
  bool negative = s[i] == '-';
  if (negative) ++i;
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i])) || i + 1 != s.size()) return false;
  int octave = s[i] - '0';
  if (negative) octave = -octave;
  pitch = static_cast<float>((octave + 1) * 12 + semis);
  return true;
}

void ParseInstruments(const std::string& text, const std::string& file, AudioProject& project) {
  auto j = ParseFile(text, file, project);
  if (!j) return;
  for (auto it = j->begin(); it != j->end(); ++it)
    Item(project, file, "instrument \"" + it.key() + "\"", [&] {
      SynthInstrument ins = ParseInstrument(it.value(), project);
      ins.name = it.key();
      project.instruments[it.key()] = ins;
    });
}

void ParseEffects(const std::string& text, const std::string& file, AudioProject& project) {
  auto j = ParseFile(text, file, project);
  if (!j) return;
  for (auto it = j->begin(); it != j->end(); ++it)
    Item(project, file, "event \"" + it.key() + "\"", [&] {
      const Json& e = Object(it.value(), "an event");
      AudioProject::Sound sound;
      sound.event = it.key();
      sound.gainDb = Num(e, "gain", 0, DB);
      sound.pan = Num(e, "pan", 0, PAN);
      sound.bus = ParseBus(Text(e, "bus", "SFX"));
      if (e.contains("sound")) {
        sound.variations.push_back(ParseScore(e["sound"], project, false, sound.event));
      } else if (e.contains("variations") && e["variations"].is_array() && !e["variations"].empty()) {
        int k = 0;
        for (const Json& v : e["variations"])
          sound.variations.push_back(ParseScore(v, project, false, sound.event + " #" + std::to_string(++k)));
      } else {
        throw Bad("an event needs a \"sound\" or a non-empty list of \"variations\"");
      }
      project.sounds.push_back(std::move(sound));
    });
}

void ParseMusic(const std::string& text, const std::string& file, AudioProject& project) {
  auto j = ParseFile(text, file, project);
  if (!j) return;
  if (j->contains("layers")) {
    const Json& layers = (*j)["layers"];
    Item(project, file, "layers", [&] { Object(layers, "\"layers\""); });
    if (layers.is_object())
      for (auto it = layers.begin(); it != layers.end(); ++it)
        Item(project, file, "layer \"" + it.key() + "\"", [&] {
          project.layers.push_back({it.key(), ParseScore(it.value(), project, true, it.key())});
        });
  }
  if (j->contains("events")) {
    const Json& events = (*j)["events"];
    Item(project, file, "events", [&] { Object(events, "\"events\""); });
    if (events.is_object())
      for (auto it = events.begin(); it != events.end(); ++it)
        Item(project, file, "event \"" + it.key() + "\"", [&] {
          const Json& e = Object(it.value(), "an event");
          AudioProject::MusicEvent m;
          m.name = it.key();
          m.start = e.contains("start");
          const Json& list = m.start ? e["start"] : e.contains("stop") ? e["stop"] : Json();
          if (!list.is_array()) throw Bad("a music event needs a \"start\" or \"stop\" list of layers");
          for (const Json& l : list) {
            if (!l.is_string()) throw Bad("a layer must be named by a string");
            std::string name = l.get<std::string>();
            bool known = std::any_of(project.layers.begin(), project.layers.end(),
                                     [&](const AudioProject::Layer& x) { return x.name == name; });
            if (!known) throw Bad("unknown layer \"" + name + "\"");
            m.layers.push_back(name);
          }
          m.fade = std::max(0.0f, Num(e, "fade", 0, FADE));
          project.musicEvents.push_back(std::move(m));
        });
  }
}

void ParseMixer(const std::string& text, const std::string& file, AudioProject& project) {
  auto j = ParseFile(text, file, project);
  if (!j) return;
  if (j->contains("parameters") && (*j)["parameters"].is_object())
    for (auto it = (*j)["parameters"].begin(); it != (*j)["parameters"].end(); ++it)
      Item(project, file, "parameter \"" + it.key() + "\"", [&] {
        const Json& p = Object(it.value(), "a parameter");
        project.parameters.push_back({it.key(), ParseBus(Text(p, "bus", "")), Num(p, "default", 0, DB)});
      });
  if (j->contains("snapshots") && (*j)["snapshots"].is_object())
    for (auto it = (*j)["snapshots"].begin(); it != (*j)["snapshots"].end(); ++it)
      Item(project, file, "snapshot \"" + it.key() + "\"", [&] {
        const Json& s = Object(it.value(), "a snapshot");
        AudioProject::Snapshot snap;
        snap.name = it.key();
        for (auto l = s.begin(); l != s.end(); ++l) {
          bool known = std::any_of(project.layers.begin(), project.layers.end(),
                                   [&](const AudioProject::Layer& x) { return x.name == l.key(); });
          if (!known) throw Bad("unknown layer \"" + l.key() + "\"");
          if (!l.value().is_number()) throw Bad("the gain of \"" + l.key() + "\" must be a number (dB)");
          snap.layerDb[l.key()] = static_cast<float>(InRange(l.value().get<double>(), "the gain of \"" + l.key() + "\"", DB));
        }
        project.snapshots.push_back(std::move(snap));
      });
  Item(project, file, "initial", [&] { project.initialSnapshot = Text(*j, "initial", ""); });
}

AudioProject LoadAudioProject(const std::string& folder) {
  AudioProject project;
  namespace fs = std::filesystem;
  const std::string shown = fs::path(folder).filename().string();
  auto read = [&](const char* name, void (*parse)(const std::string&, const std::string&, AudioProject&)) {
    fs::path path = fs::path(folder) / name;
    std::string label = shown + "/" + name;
    std::string error;
    std::optional<std::string> text = ReadRegularFile(path, FileLimit::AUDIO_DESCRIPTION, &error, "an audio description");
    if (!text) {
      Problem(project, label, "file", "missing or unreadable (" + path.string() + " " + error + ")");
      return;
    }
    parse(*text, label, project);
  };
  // Order matters: instruments before the scores that use them, layers before the mixer's snapshots.
  read("Instruments.json", ParseInstruments);
  read("Music.json", ParseMusic);
  read("Effects.json", ParseEffects);
  read("Mixer.json", ParseMixer);
  return project;
}

}  // namespace mavrel::engine
