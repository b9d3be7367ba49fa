// A small additive/subtractive synthesiser that renders scores of notes into audio clips at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace mavrel::engine {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct SynthOscillator {
  Wave wave = Wave::Sine;
  float level = 1;
  float semitones = 0;     // offset from the note, octaves included
  float detuneCents = 0;
  float pulseWidth = 0.5f; // square only
  // Phase modulation by a sine at ratio x the oscillator's frequency; the index decays over fmDecay s.
  float fmRatio = 0;
  float fmIndex = 0;
  float fmDecay = 0;       // 0: a constant index
};

// Attack is linear; decay and release fall exponentially and are near silence after their time.
struct SynthEnvelope {
  float attack = 0.005f;
  float decay = 0.3f;
  float sustain = 0.7f;
  float release = 0.2f;
};

struct SynthFilter {
  FilterType type = FilterType::None;
  float cutoff = 20000;   // Hz
  float cutoffEnd = 0;    // when > 0, the cutoff glides there (exponentially) over `sweep` seconds
  float sweep = 0;
  float resonance = 0;    // 0 .. 1
  float keyTrack = 0;     // 1: the cutoff follows the note's pitch fully
  float envelope = 0;     // octaves added at the envelope's peak
};

struct SynthInstrument {
  std::string name;
  std::vector<SynthOscillator> oscillators;
  SynthEnvelope envelope;
  SynthFilter filter;
  float pitchStart = 0;    // semitones above the note at the start, falling to it
  float pitchTime = 0.05f; // seconds the fall takes (near enough)
  float bend = 0;          // semitones glided linearly over the held part of the note
  float vibratoRate = 0;   // Hz
  float vibratoCents = 0;
  float drive = 0;         // soft saturation, 0 none
  float gain = 1;          // linear
};

struct SynthNote {
  double time = 0;      // seconds from the start of the score
  double duration = 0;  // seconds held before the release
  float pitch = 69;     // MIDI note number, fractions allowed
  float velocity = 1;
  float pan = 0;        // added to the part's pan
};

struct SynthPart {
  SynthInstrument instrument;
  std::vector<SynthNote> notes;
  float gain = 1;
  float pan = 0;
  float reverbSend = 0;
  float delaySend = 0;
};

struct SynthReverb {
  float size = 0.7f;   // 0 .. 1, longer tails
  float damp = 0.4f;   // 0 .. 1, darker tails
  float width = 1;
  float tail = 2.5f;   // seconds rendered past the end
  float gain = 1;      // return level
};

struct SynthDelay {
  float time = 0.375f;   // seconds
  float feedback = 0.35f;
  float damp = 0.3f;
  bool pingPong = true;
  float gain = 1;
};

struct SynthScore {
  std::string name;
  double length = 0;     // seconds; a loop is exactly this long, a one-shot at least this long
  bool loop = false;     // tails wrap round to the start so the loop is seamless
  std::vector<SynthPart> parts;
  SynthReverb reverb;
  SynthDelay delay;
  float gain = 1;        // linear, after normalising
  float peakDb = 1;      // when <= 0, the clip is scaled so its peak is there (or at most there)
  float loudnessDb = 1;  // when <= 0, scaled so its loudest 50 ms have this RMS level (dBFS)
};

// Renders the score; the same score and seed always give the same samples.
AudioClip RenderScore(const SynthScore& score, uint32_t seed);

// The RMS level in dBFS of the loudest 50 ms of interleaved stereo samples (-120 for silence).
float LoudestRmsDb(const std::vector<float>& samples);

// How long a note sounds, release included.
double NoteSoundingTime(const SynthInstrument& instrument, const SynthNote& note);

}  // namespace mavrel::engine
