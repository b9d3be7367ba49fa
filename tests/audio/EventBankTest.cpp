// The sound-event bank and the audio project it is built from: lookup, variations, and clear errors for bad descriptions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "audio/SoundEvents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioProject.h"
#include "engine/Log.h"
#include "engine/ReadFile.h"
#include "tests/audio/AudioTestSupport.h"

using namespace mavrel;
using engine::AudioProject;
using engine::LogLevel;

namespace {

const char* INSTRUMENTS = R"({"tick": {"osc": [{"wave": "sine"}], "env": [0.001, 0.05, 0, 0.02]}})";

// A small project: one sound with three variations and two music layers.
AudioProject SmallProject() {
  AudioProject p;
  engine::ParseInstruments(INSTRUMENTS, "Audio/Instruments.json", p);
  engine::ParseEffects(R"({"Tick": {"variations": [
      {"parts": [{"instrument": "tick", "notes": [[0, "C5", 0.05]]}]},
      {"parts": [{"instrument": "tick", "notes": [[0, "E5", 0.05]]}]},
      {"parts": [{"instrument": "tick", "notes": [[0, "G5", 0.05]]}]}]}})",
                       "Audio/Effects.json", p);
  engine::ParseMusic(R"({"layers": {
      "L1": {"tempo": 120, "bars": 1, "parts": [{"instrument": "tick", "pattern": "x...", "pitch": "C4"}]},
      "L2": {"tempo": 120, "bars": 1, "parts": [{"instrument": "tick", "pattern": "..x.", "pitch": "G4"}]}},
    "events": {"Start": {"start": ["L1", "L2"]}, "Stop": {"stop": ["L1", "L2"], "fade": 0.5}}})",
                     "Audio/Music.json", p);
  engine::ParseMixer(R"({"parameters": {"MusicVolume": {"bus": "Music"}},
      "snapshots": {"Both": {"L1": 0, "L2": 0}}, "initial": "Both"})",
                     "Audio/Mixer.json", p);
  return p;
}

}  // namespace

TEST(AudioProject, ShippedProjectDefinesEverySoundEvent) {
  engine::LogCapture log;
  audio::test::TestAudio audio;
  EXPECT_TRUE(audio.loaded);
  EXPECT_FALSE(log.Has(LogLevel::Error, ""));
  for (const char* name : audio::SoundEvents::ALL) EXPECT_NE(audio.engine.FindEvent(name), nullptr) << name;
  EXPECT_STREQ(audio::SoundEvents::SFX_LEVEL_WOOSH_TO_POSITION, audio::SoundEvents::SFX_MENU_CHANGE_LEVEL);
  float db = 1;
  EXPECT_TRUE(audio.engine.Mixer().GetFloat("MusicVolume", db));
  EXPECT_TRUE(audio.engine.Mixer().GetFloat("SFXVolume", db));
}

TEST(AudioEventBank, UnknownEventPlaysNothingAndWarnsOnce) {
  engine::LogCapture log;
  engine::AudioEngine engine;
  ASSERT_TRUE(engine.Build(SmallProject(), {"", false, 1}));
  std::vector<std::string> posted;
  engine.onPost = [&](std::string_view n) { posted.emplace_back(n); };
  EXPECT_FALSE(engine.PostEvent("Sfx/Nothing"));
  EXPECT_FALSE(engine.PostEvent("Sfx/Nothing"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"Sfx/Nothing\""), 1);
  EXPECT_TRUE(engine.PostEvent("Tick"));
  EXPECT_EQ(posted, (std::vector<std::string>{"Sfx/Nothing", "Sfx/Nothing", "Tick"}));
  EXPECT_EQ(engine.Renderer().ActiveVoices(), 0) << "silent clips never take a voice";
}

TEST(AudioEventBank, VariationsNeverRepeatAtOnceAndAllAreHeard) {
  engine::AudioEngine engine;
  ASSERT_TRUE(engine.Build(SmallProject(), {"", true, 1}));
  std::set<const engine::AudioClip*> heard;
  const engine::AudioClip* last = nullptr;
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(engine.PostEvent("Tick"));
    EXPECT_NE(engine.LastPlayedClip(), last) << "post " << i;
    last = engine.LastPlayedClip();
    heard.insert(last);
  }
  EXPECT_EQ(heard.size(), 3u);
}

TEST(AudioEventBank, MusicEventsStartAndStopTheirLayersTogether) {
  engine::AudioEngine engine;
  ASSERT_TRUE(engine.Build(SmallProject(), {"", true, 1}));
  auto& r = engine.Renderer();
  ASSERT_TRUE(engine.PostEvent("Start"));
  engine.RenderOffline(1000);
  EXPECT_TRUE(r.LayerPlaying(0) && r.LayerPlaying(1));
  EXPECT_EQ(r.LayerPosition(0), 1000u);
  EXPECT_EQ(r.LayerPosition(1), 1000u);
  engine.PostEvent("Start");  // already playing: nothing restarts
  engine.RenderOffline(10);
  EXPECT_EQ(r.LayerPosition(0), 1010u);
  engine.PostEvent("Stop");
  engine.RenderOffline(12000);  // half of the half-second fade
  EXPECT_TRUE(r.LayerPlaying(0));
  engine.RenderOffline(12001);
  EXPECT_FALSE(r.LayerPlaying(0));
  EXPECT_FALSE(r.LayerPlaying(1));
}

TEST(AudioProject, ProblemsNameTheFileTheItemAndTheFault) {
  struct Row {
    const char* file;
    const char* text;
    const char* fragment;
  };
  const Row rows[] = {
      {"Effects", R"({"A": {"sound": )", "Audio/Effects.json: file: not valid JSON"},
      {"Effects", R"([1, 2])", "the top level must be an object"},
      {"Effects", R"({"A": {"sound": {"parts": [{"instrument": "piano", "notes": [[0, "C4", 1]]}]}}})",
       "Audio/Effects.json: event \"A\": unknown instrument \"piano\""},
      {"Effects", R"({"A": {"sound": {"parts": [{"instrument": "tick", "notes": [[0, "H4", 1]]}]}}})",
       "\"H4\" is not a pitch"},
      {"Effects", R"({"A": {"sound": {"parts": [{"instrument": "tick", "notes": [[0, "C4"]]}]}}})",
       "a note must be [beat, pitch, beats, velocity?, pan?]"},
      {"Effects", R"({"A": {"sound": {"gain": "loud", "parts": []}}})", "\"gain\" must be a number"},
      {"Effects", R"({"A": {}})", "event \"A\": an event needs a \"sound\""},
      {"Effects", R"({"A": {"bus": "Voice", "sound": {}}})", "unknown bus \"Voice\""},
      {"Effects", R"({"A": {"sound": {"parts": [{"instrument": "tick", "pattern": "x?x"}]}}})",
       "unknown pattern step '?'"},
      {"Instruments", R"({"b": {"osc": [{"wave": "organ"}]}})", "instrument \"b\": unknown wave \"organ\""},
      {"Instruments", R"({"b": {"like": "c"}})", "\"like\" names an unknown instrument \"c\""},
      {"Instruments", R"({"b": {"env": [1, 2, 3, 4, 5]}})", "\"env\" must be a list of at most 4 numbers"},
      {"Music", R"({"layers": {"L": {"parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "Audio/Music.json: layer \"L\": a loop needs \"bars\" or \"length\""},
      {"Music", R"({"events": {"Go": {"start": ["Nope"]}}})", "event \"Go\": unknown layer \"Nope\""},
      {"Mixer", R"({"snapshots": {"S": {"Nope": 0}}})", "Audio/Mixer.json: snapshot \"S\": unknown layer \"Nope\""},
      {"Mixer", R"({"parameters": {"P": {"bus": "Master"}}})", "parameter \"P\": unknown bus \"Master\""},
  };
  for (const Row& r : rows) {
    engine::LogCapture log;
    AudioProject p;
    engine::ParseInstruments(INSTRUMENTS, "Audio/Instruments.json", p);
    std::string file = std::string("Audio/") + r.file + ".json";
    std::string name = r.file;
    if (name == "Effects") engine::ParseEffects(r.text, file, p);
    if (name == "Instruments") engine::ParseInstruments(r.text, file, p);
    if (name == "Music") engine::ParseMusic(r.text, file, p);
    if (name == "Mixer") engine::ParseMixer(r.text, file, p);
    ASSERT_EQ(p.problems.size(), 1u) << r.text;
    EXPECT_NE(p.problems[0].find(r.fragment), std::string::npos) << p.problems[0];
    EXPECT_NE(p.problems[0].find(file), std::string::npos) << p.problems[0];
    EXPECT_TRUE(log.Has(LogLevel::Error, r.fragment));
    EXPECT_TRUE(p.sounds.empty() && p.layers.empty() && p.snapshots.empty()) << "the faulty item is left out";
  }
}

TEST(AudioProject, NumbersOutsideTheirRangeAreRefusedWithFileItemAndField) {
  struct Row {
    const char* file;
    const char* text;
    const char* fragment;
  };
  const char* L = R"({"layers": {"L": )";
  const Row rows[] = {
      {"Music", R"({"tempo": 120, "bars": 1e10, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "layer \"L\": \"bars\" must be from 0 to 1024 (it is 1e+10)"},
      {"Music", R"({"tempo": 20, "bars": 100, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "the score lasts 1200 s; at most 60 s"},
      {"Music", R"({"tempo": 0, "bars": 1, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "\"tempo\" must be from 20 to 600 (it is 0)"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]], "every": 1e-9}]}}})",
       "\"every\" must be 0 (no repeat) or at least 1/16 beat"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "pattern": "x", "step": 1e-12}]}}})",
       "\"step\" must be from 0.015625 to 16"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "arp": {"chords": [["C4", 1e12]]}}]}}})",
       "an arp chord's beats must be from 0 to 4096"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "arp": {"chords": [["C4", 4096]], "step": 0.015625}}]}}})",
       "a part plays at most 100000 notes"},
      {"Music", R"({"bars": 8, "delay": {"feedback": 0.99}, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "\"feedback\" must be from 0 to 0.8"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "pan": 2, "notes": [[0, "C4", 1]]}]}}})",
       "\"pan\" must be from -1 to 1 (it is 2)"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "notes": [[1e9, "C4", 1]]}]}}})",
       "a note's beat must be from -16 to 4096"},
      {"Music", R"({"bars": 8, "parts": [{"instrument": "tick", "notes": [[0, 1000, 1]]}]}}})",
       "a pitch must be from 0 to 135 (it is 1000)"},
      {"Effects", R"({"A": {"sound": {"parts": [{"instrument": "tick", "notes": [[0, "C4", 64], [4000, "C4", 1]]}]}}})",
       "event \"A\": the sound lasts"},
      {"Effects", R"({"A": {"gain": -1e30, "sound": {"parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
       "event \"A\": \"gain\" must be from -96 to 24"},
      {"Instruments", R"({"b": {"env": [0.01, 0.1, 5, 0.1]}})", "instrument \"b\": \"env\" item 3 must be from 0 to 1"},
      {"Instruments", R"({"b": {"osc": [{"fm": [1, 1e20]}]}})", "\"fm\" item 2 must be from 0 to 100"},
      {"Instruments", R"({"b": {"filter": {"cutoff": 0}}})", "\"cutoff\" must be from 1 to 24000 (it is 0)"},
      {"Mixer", R"({"snapshots": {"S": {"A": 1e9}}})", "snapshot \"S\": the gain of \"A\" must be from -96 to 24"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    AudioProject p;
    engine::ParseInstruments(INSTRUMENTS, "Audio/Instruments.json", p);
    const std::string name = r.file, file = "Audio/" + name + ".json";
    if (name == "Music") engine::ParseMusic(L + std::string(r.text), file, p);
    if (name == "Effects") engine::ParseEffects(r.text, file, p);
    if (name == "Instruments") engine::ParseInstruments(r.text, file, p);
    if (name == "Mixer") {
      engine::ParseMusic(R"({"layers": {"A": {"bars": 1, "parts": [{"instrument": "tick", "notes": [[0, "C4", 1]]}]}}})",
                         "Audio/Music.json", p);
      engine::ParseMixer(r.text, file, p);
    }
    ASSERT_EQ(p.problems.size(), 1u);
    EXPECT_NE(p.problems[0].find(file + ": "), std::string::npos) << p.problems[0];
    EXPECT_NE(p.problems[0].find(r.fragment), std::string::npos) << p.problems[0];
    EXPECT_TRUE(p.sounds.empty() && p.snapshots.empty() && (name == "Mixer" || p.layers.empty()));
  }
}

TEST(AudioProject, MissingFolderIsReportedAndTheEngineStillRuns) {
  engine::LogCapture log;
  engine::AudioEngine engine;
  engine::AudioSettings settings;
  settings.folder = "/nonexistent/Audio";
  EXPECT_FALSE(engine.Load(settings));
  EXPECT_TRUE(log.Has(LogLevel::Error, "Audio/Effects.json: file: missing or unreadable"));
  EXPECT_FALSE(engine.PostEvent("Sfx/Menu/Click"));
  EXPECT_EQ(engine.RenderOffline(64).size(), 128u);
}

// A description that is a FIFO, a device or too large is refused naming it, without waiting or
// filling the memory; the other files are still read.
TEST(AudioProject, ADescriptionThatIsNoFileOrTooLargeIsRefusedNamingIt) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("mavrel-audio-" + std::to_string(getpid())) / "Audio";
  fs::remove_all(folder.parent_path());
  fs::create_directories(folder);
  for (const char* name : {"Instruments.json", "Music.json", "Mixer.json"})
    fs::copy_file(std::string(MAVREL_SOURCE_DIR) + "/assets/Audio/" + name, folder / name);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* said;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is a FIFO, not a regular file"},
      {"zero device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a character device"},
      {"huge", [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, engine::FileLimit::AUDIO_DESCRIPTION + 1);
       }, "more than the 1 MiB an audio description may hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(folder / "Effects.json");
    c.plant(folder / "Effects.json");
    engine::LogCapture log;
    engine::AudioEngine engine;
    engine::AudioSettings settings;
    settings.folder = folder.string();
    settings.synthesise = false;
    EXPECT_FALSE(engine.Load(settings));
    ASSERT_EQ(engine.Problems().size(), 1u);
    EXPECT_NE(engine.Problems()[0].find("Audio/Effects.json: file: missing or unreadable"), std::string::npos);
    EXPECT_NE(engine.Problems()[0].find(c.said), std::string::npos) << engine.Problems()[0];
  }
  fs::remove_all(folder.parent_path());
}

TEST(AudioProject, PitchNames) {
  struct Row {
    const char* text;
    float pitch;
  };
  for (Row r : {Row{"C4", 60}, Row{"A4", 69}, Row{"F#3", 54}, Row{"Bb2", 46}, Row{"C-1", 0}, Row{"Cb4", 59},
                Row{"62", 62}, Row{" D5 ", 74}}) {
    float p = -1;
    EXPECT_TRUE(engine::ParsePitch(r.text, p)) << r.text;
    EXPECT_FLOAT_EQ(p, r.pitch) << r.text;
  }
  for (const char* bad : {"", "H2", "C", "C44", "C#x", "4a"}) {
    float p;
    EXPECT_FALSE(engine::ParsePitch(bad, p)) << bad;
  }
}

TEST(AudioProject, PatternsArpsAndRepeatsFillTheLoop) {
  AudioProject p;
  engine::ParseInstruments(INSTRUMENTS, "Audio/Instruments.json", p);
  engine::ParseMusic(R"({"layers": {"L": {"tempo": 120, "bars": 2, "parts": [
      {"instrument": "tick", "pattern": "x.o.", "pitch": "C4"},
      {"instrument": "tick", "arp": {"chords": [["C4+E4+G4", 2]], "step": 0.5}, "every": 2},
      {"instrument": "tick", "notes": [[0, "C4+E4", 1]], "strum": 0.5}]}}})",
                     "Audio/Music.json", p);
  ASSERT_TRUE(p.problems.empty());
  const engine::SynthScore& s = p.layers[0].score;
  EXPECT_DOUBLE_EQ(s.length, 4.0);  // 8 beats at 120
  // The 1-beat pattern repeats 8 times, two hits each.
  ASSERT_EQ(s.parts[0].notes.size(), 16u);
  EXPECT_DOUBLE_EQ(s.parts[0].notes[1].time, 0.25);
  EXPECT_FLOAT_EQ(s.parts[0].notes[1].velocity, 0.5f);
  // The arp: C E G C over 2 beats, repeated every 2 beats to fill 8.
  ASSERT_EQ(s.parts[1].notes.size(), 16u);
  EXPECT_FLOAT_EQ(s.parts[1].notes[3].pitch, 60);
  EXPECT_FLOAT_EQ(s.parts[1].notes[2].pitch, 67);
  EXPECT_DOUBLE_EQ(s.parts[1].notes[4].time, 1.0);
  // The strummed chord: the second note half a beat late.
  EXPECT_DOUBLE_EQ(s.parts[2].notes[1].time, 0.25);
}

// Synthesis in the background: music asked for before the clips are made starts once they are,
// and the clips then equal those made at once.
TEST(AudioEventBank, BackgroundSynthesisHoldsMusicUntilItsStemsAreMade) {
  engine::AudioEngine engine;
  engine::AudioSettings settings{"", true, 1};
  settings.background = true;
  ASSERT_TRUE(engine.Build(SmallProject(), settings));
  auto& r = engine.Renderer();
  ASSERT_TRUE(engine.PostEvent("Start"));
  engine.FinishSynthesis();
  EXPECT_TRUE(engine.Ready());
  engine.RenderOffline(100);
  EXPECT_TRUE(r.LayerPlaying(0) && r.LayerPlaying(1));

  engine::AudioEngine atOnce;
  ASSERT_TRUE(atOnce.Build(SmallProject(), {"", true, 1}));
  int compared = 0;
  for (const std::string& name : engine.EventNames()) {
    const engine::AudioEvent* bg = engine.FindEvent(name);
    const engine::AudioEvent* direct = atOnce.FindEvent(name);
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(bg->variations.size(), direct->variations.size());
    for (size_t k = 0; k < bg->variations.size(); ++k, ++compared)
      EXPECT_EQ(bg->variations[k]->samples, direct->variations[k]->samples) << name;
  }
  EXPECT_GT(compared, 0);
}

// Made sounds are kept on disk under their key: the next build reads them instead of making them,
// a damaged or foreign file is made anew and replaced, and caches of other keys are removed.
TEST(AudioCache, MadeSoundsAreReadBackAtTheNextStartAndADamagedCacheIsMadeAgain) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "mavrel-sounds-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  const fs::path file = folder / "sounds-k1.bin";
  std::ofstream(folder / "sounds-old.bin") << "a cache of another project";
  engine::AudioSettings settings{"", true, 1};
  settings.cacheFolder = folder.string();
  settings.cacheKey = "k1";
  auto samplesOf = [](const engine::AudioEngine& e) {
    std::vector<std::vector<int16_t>> all;
    for (const std::string& name : e.EventNames())
      for (const engine::AudioClip* c : e.FindEvent(name)->variations) all.push_back(c->samples);
    all.push_back(e.FindClip("L1")->samples);
    return all;
  };

  engine::AudioEngine made;
  ASSERT_TRUE(made.Build(SmallProject(), settings));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(fs::exists(folder / "sounds-old.bin"));
  const auto original = samplesOf(made);
  const auto size = fs::file_size(file);

  // A sample changed in the file shows that the next build takes the file's samples.
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size) - 2);
    const int16_t marked = 1234;
    f.write(reinterpret_cast<const char*>(&marked), sizeof marked);
  }
  for (bool background : {false, true}) {
    engine::AudioSettings again = settings;
    again.background = background;
    engine::AudioEngine read;
    ASSERT_TRUE(read.Build(SmallProject(), again));
    read.FinishSynthesis();
    // The file's last sample is that of the last clip made, Tick's last variation.
    EXPECT_EQ(read.FindEvent("Tick")->variations.back()->samples.back(), 1234) << "background " << background;
    EXPECT_EQ(samplesOf(read).front(), original.front());
  }

  // Cut short, or made for other clips: made anew, and the file is whole again.
  for (const std::string damage : {"short", "other"}) {
    if (damage == "short") fs::resize_file(file, size / 2);
    if (damage == "other") {
      engine::AudioProject musicOnly = SmallProject();
      musicOnly.sounds.clear();
      engine::AudioEngine other;
      ASSERT_TRUE(other.Build(musicOnly, settings));
      ASSERT_LT(fs::file_size(file), size);
    }
    engine::AudioEngine remade;
    ASSERT_TRUE(remade.Build(SmallProject(), settings));
    EXPECT_EQ(samplesOf(remade), original) << damage;
    EXPECT_EQ(fs::file_size(file), size) << damage;
  }
  fs::remove_all(folder);
}
