// The audio project: instruments, sound events, music layers and mixer snapshots read from JSON in assets/Audio.
//
// Files (each optional; a problem names the file and the item, and that item is left out):
//   Instruments.json  { "<name>": INSTRUMENT, ... }
//   Effects.json      { "<event name>": { "gain": dB, "pan": p, "bus": "SFX"|"Music",
//                                          "sound": SCORE  or  "variations": [SCORE, ...] }, ... }
//   Music.json        { "layers": { "<layer name>": SCORE (a loop), ... },
//                       "events": { "<event name>": { "start": [layer, ...] | "stop": [layer, ...],
//                                                     "fade": seconds }, ... } }
//   Mixer.json        { "parameters": { "<name>": { "bus": "Music"|"SFX", "default": dB } },
//                       "snapshots": { "<name>": { "<layer>": dB, ... } },   (layers left out: silent)
//                       "initial": "<snapshot>" }
// INSTRUMENT: { "like": "<instrument>" (start from another, then override),
//   "osc": [ { "wave": "sine|triangle|saw|square|noise", "level": l, "semitones": s, "detune": cents,
//              "pw": pulse width, "fm": [ratio, index, decay seconds] } ],
//   "env": [attack, decay, sustain, release], "filter": { "type": "lowpass|highpass|bandpass",
//   "cutoff": Hz, "to": Hz, "sweep": s, "res": 0..1, "key": 0..1, "env": octaves },
//   "pitch": [semitones above, seconds], "bend": semitones, "vibrato": [Hz, cents], "drive": d, "gain": dB }
// SCORE: { "tempo": bpm (default 60, so beats are seconds), "bars": n, "beatsPerBar": 4, "length": beats,
//   "reverb": { "size", "damp", "width", "tail": s, "gain": dB }, "delay": { "time": beats, "feedback",
//   "damp", "pingpong": bool, "gain": dB }, "peak": dBFS (normalise, or the cap with loudness),
//   "loudness": dBFS (RMS of the loudest 50 ms), "gain": dB, "parts": [PART, ...] }
// PART: { "instrument": name or INSTRUMENT, "gain": dB, "pan": p, "reverb": send, "delay": send,
//   "transpose": semitones, "every": beats (repeat to fill the loop), "strum": beats, "humanize": 0..1,
//   "notes": [[beat, "D4+F#4", beats, velocity?, pan?], ...]
//   | "pattern": "x.o-", "pitch": "D2", "step": beats, "length": beats    (x loud, o soft, . or - rest)
//   | "arp": { "chords": [["D3+F#3+A3", beats], ...], "step": beats, "order": "up|down|updown",
//              "octaves": n, "length": beats, "velocity": v } }
// Pitches: note names with octave ("C4" is MIDI 60, sharps "#", flats "b") or MIDI numbers.
//
// Every number has a range; one outside it is a problem naming the file, the item and the field:
//   levels ("level", "drive" 0..100 aside) 0..10; sends, "res", "key", "size", "damp", "width",
//   "humanize", sustain 0..1; "pan" -1..1; gains in dB -96..24; "peak", "loudness" -96..0 dBFS;
//   "semitones", "transpose", "bend", pitch offsets -96..96; "detune" -1200..1200 cents;
//   "pw" 0.05..0.95; "fm" ratio 0..32, index 0..100; times in seconds (envelope, "sweep", "fm" decay,
//   "pitch" time) 0..30; "cutoff" 1..24000 Hz, "to" 0..24000 Hz; filter "env" -10..10 octaves;
//   "vibrato" 0..100 Hz, 0..1200 cents; "fade" 0..60 s; "tempo" 20..600; "bars" 0..1024;
//   "beatsPerBar" 1..64; "length" of a score, chord beats, "every" 0..4096 beats ("every" 0 or at
//   least 1/16); a note's beat -16..4096, its beats and part lengths 0..64; "step" 1/64..16 beats;
//   "strum" 0..4 beats; velocities 0..2; pitches 0..135; arp "octaves" 1..8; reverb "tail" 0..10 s;
//   delay "time" 1/64..16 beats and at most 1 s, "feedback" 0..0.8.
// And as a whole: a score lasts at most 60 s (a one-shot with its notes' release), and a part plays
// at most 100000 notes (repeats included), so that no description can make start-up run out of memory.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioRenderer.h"
#include "engine/audio/Synth.h"

namespace mavrel::engine {

struct AudioProject {
  struct Sound {
    std::string event;
    std::vector<SynthScore> variations;
    float gainDb = 0;
    float pan = 0;
    AudioBus bus = AudioBus::Sfx;
  };
  struct Layer {
    std::string name;
    SynthScore score;
  };
  struct MusicEvent {
    std::string name;
    bool start = true;
    std::vector<std::string> layers;
    float fade = 0;
  };
  struct Parameter {
    std::string name;
    AudioBus bus = AudioBus::Music;
    float db = 0;
  };
  struct Snapshot {
    std::string name;
    std::map<std::string, float> layerDb;
  };

  std::map<std::string, SynthInstrument> instruments;
  std::vector<Sound> sounds;
  std::vector<Layer> layers;
  std::vector<MusicEvent> musicEvents;
  std::vector<Parameter> parameters;
  std::vector<Snapshot> snapshots;
  std::string initialSnapshot;
  // Every problem found, each naming its file and item (also written to the log as errors).
  std::vector<std::string> problems;
};

// Reads the project from `folder` (a directory on disk).
AudioProject LoadAudioProject(const std::string& folder);

// Parses one file's text into the project; `file` names it in problems ("Audio/Effects.json").
void ParseInstruments(const std::string& text, const std::string& file, AudioProject& project);
void ParseEffects(const std::string& text, const std::string& file, AudioProject& project);
void ParseMusic(const std::string& text, const std::string& file, AudioProject& project);
void ParseMixer(const std::string& text, const std::string& file, AudioProject& project);

// "C4" → 60, "F#3" → 54, "Bb2" → 46, "62" → 62; false when it is not a pitch.
bool ParsePitch(const std::string& text, float& pitch);

}  // namespace mavrel::engine
