// The shipped sounds rendered offline: every event sounds, nothing clips, loudness is even, music loops are seamless.
// With MAVREL_AUDIO_WAV_DIR set, every event, layer and snapshot mix is also written there as WAV, for listening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "audio/SoundEvents.h"
#include "engine/audio/AudioWav.h"
#include "engine/audio/Synth.h"
#include "tests/audio/AudioTestSupport.h"

using namespace mavrel;
using audio::test::Peak;

namespace {

constexpr size_t HALF_SECOND = engine::AUDIO_SAMPLE_RATE / 2;

// Synthesised once for the whole program.
struct Shipped : ::testing::Test {
  static inline std::unique_ptr<audio::test::TestAudio> audio;
  static void SetUpTestSuite() { audio = std::make_unique<audio::test::TestAudio>(true); }
  static void TearDownTestSuite() { audio.reset(); }
  engine::AudioEngine& Engine() { return audio->engine; }
  void SetUp() override {
    engine::Audio::SetCurrent(&Engine());
    // Every test starts from a quiet renderer.
    Engine().Renderer().Stage({engine::AudioCommand::Kind::StopVoices});
    Engine().Renderer().Publish();
    Engine().RenderOffline(1);
  }
};

std::string WavPath(const char* dir, std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), ' ', '_');
  return std::string(dir) + "/" + name + ".wav";
}

bool IsMusic(const engine::AudioEvent& e) { return e.kind != engine::AudioEvent::Kind::Sound; }

}  // namespace

TEST_F(Shipped, EverySoundEventIsHeardWithoutClipping) {
  const char* wavDir = std::getenv("MAVREL_AUDIO_WAV_DIR");
  for (const char* name : audio::SoundEvents::ALL) {
    const engine::AudioEvent* e = Engine().FindEvent(name);
    ASSERT_NE(e, nullptr) << name;
    if (IsMusic(*e)) continue;
    ASSERT_FALSE(e->variations.empty()) << name;
    for (const engine::AudioClip* clip : e->variations) {
      const std::vector<float> samples = clip->FloatSamples();
      EXPECT_LE(Peak(samples), 1.0f) << name;
      // Similar loudness: the loudest 50 ms of each effect within a 12 dB band.
      float loud = engine::LoudestRmsDb(samples);
      EXPECT_GT(loud, -30) << name;
      EXPECT_LT(loud, -16) << name;
      EXPECT_LT(clip->Seconds(), 6) << name;
    }
    ASSERT_TRUE(Engine().PostEvent(name));
    std::vector<float> out = Engine().RenderOffline(HALF_SECOND);
    EXPECT_GT(Peak(out), 0.01f) << name << " is silent";
    EXPECT_LE(Peak(out), 1.0f) << name;
    if (wavDir) engine::WriteWav(WavPath(wavDir, name), out);
    Engine().Renderer().Stage({engine::AudioCommand::Kind::StopVoices});
    Engine().Renderer().Publish();
  }
}

TEST_F(Shipped, EffectsSoundDifferentFromEachOther) {
  // The first 100 ms of every effect's first variation, compared by correlation: no two alike.
  std::vector<std::pair<std::string, std::vector<float>>> heads;
  for (const std::string& name : Engine().EventNames()) {
    const engine::AudioEvent* e = Engine().FindEvent(name);
    if (IsMusic(*e)) continue;
    const std::vector<float> s = e->variations[0]->FloatSamples();
    heads.emplace_back(name, std::vector<float>(s.begin(), s.begin() + std::min<size_t>(s.size(), 9600)));
  }
  for (size_t i = 0; i < heads.size(); ++i)
    for (size_t j = i + 1; j < heads.size(); ++j) {
      const auto& a = heads[i].second;
      const auto& b = heads[j].second;
      double ab = 0, aa = 1e-12, bb = 1e-12;
      for (size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        ab += a[k] * b[k];
        aa += a[k] * a[k];
        bb += b[k] * b[k];
      }
      EXPECT_LT(std::abs(ab) / std::sqrt(aa * bb), 0.95) << heads[i].first << " and " << heads[j].first;
    }
}

TEST_F(Shipped, MusicLayersLoopSeamlesslyAndInStep) {
  const engine::AudioMixer& mixer = Engine().Mixer();
  ASSERT_GE(mixer.LayerCount(), 9);
  size_t longest = 0;
  for (int i = 0; i < mixer.LayerCount(); ++i) longest = std::max(longest, Engine().FindClip(mixer.LayerName(i))->Frames());
  const char* wavDir = std::getenv("MAVREL_AUDIO_WAV_DIR");
  for (int i = 0; i < mixer.LayerCount(); ++i) {
    const engine::AudioClip* clip = Engine().FindClip(mixer.LayerName(i));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->loop);
    const std::vector<float> s = clip->FloatSamples();
    const size_t n = clip->Frames();
    // Every loop divides the longest, so all layers meet again at its start.
    EXPECT_EQ(longest % n, 0u) << clip->name;
    EXPECT_LE(Peak(s), 1.0f) << clip->name;
    EXPECT_GT(Peak(s), 0.05f) << clip->name;
    // The step from the last sample to the first is no bigger than the biggest step inside.
    for (int ch = 0; ch < 2; ++ch) {
      float inside = 0;
      for (size_t k = 1; k < n; ++k) inside = std::max(inside, std::abs(s[2 * k + ch] - s[2 * (k - 1) + ch]));
      EXPECT_LE(std::abs(s[ch] - s[2 * (n - 1) + ch]), inside) << clip->name << " clicks at its seam";
    }
    if (wavDir) engine::WriteWav(WavPath(wavDir, "layer " + clip->name), s);
  }
}

TEST_F(Shipped, EverySnapshotMixIsHeardWithoutClipping) {
  const char* wavDir = std::getenv("MAVREL_AUDIO_WAV_DIR");
  engine::AudioMixer& mixer = Engine().Mixer();
  ASSERT_TRUE(Engine().PostEvent(audio::SoundEvents::MUSIC_1_PLAY_ALL));
  ASSERT_TRUE(Engine().PostEvent(audio::SoundEvents::MUSIC_PAUSE_PLAY));
  for (const std::string& name : mixer.SnapshotNames()) {
    mixer.FindSnapshot(name).TransitionTo(0);
    std::vector<float> out = Engine().RenderOffline(4 * HALF_SECOND);
    EXPECT_GT(Peak(out), 0.05f) << name;
    EXPECT_LE(Peak(out), 1.0f) << name;
    if (wavDir) engine::WriteWav(WavPath(wavDir, "snapshot " + name), out);
  }
  // With an effect on top of the loudest mix, still never above full scale.
  mixer.FindSnapshot("Game2Hurry").TransitionTo(0);
  Engine().PostEvent(audio::SoundEvents::SFX_GAME_LEVEL_WIN);
  Engine().PostEvent(audio::SoundEvents::SFX_PRICE_BOXBLING);
  EXPECT_LE(Peak(Engine().RenderOffline(4 * HALF_SECOND)), 1.0f);
}

TEST_F(Shipped, SwitchedOffMusicIsSilentAndEffectsStillSound) {
  engine::AudioMixer& mixer = Engine().Mixer();
  Engine().PostEvent(audio::SoundEvents::MUSIC_1_PLAY_ALL);
  mixer.FindSnapshot("Game1").TransitionTo(0);
  mixer.SetFloat("MusicVolume", -90);
  Engine().RenderOffline(1000);  // the glide
  EXPECT_EQ(Peak(Engine().RenderOffline(HALF_SECOND)), 0.0f);
  Engine().PostEvent(audio::SoundEvents::SFX_GAME_MOVE_CLICK);
  EXPECT_GT(Peak(Engine().RenderOffline(HALF_SECOND)), 0.01f);
  mixer.SetFloat("SFXVolume", -90);
  Engine().RenderOffline(1000);
  Engine().PostEvent(audio::SoundEvents::SFX_GAME_MOVE_CLICK);
  EXPECT_EQ(Peak(Engine().RenderOffline(HALF_SECOND)), 0.0f);
  mixer.SetFloat("MusicVolume", 0);
  mixer.SetFloat("SFXVolume", 0);
}

TEST(Synth, SameScoreSameSamplesAndLoopTailsWrapRound) {
  engine::SynthScore score;
  score.name = "wrap";
  score.loop = true;
  score.length = 1.0;
  engine::SynthPart part;
  part.instrument.oscillators.push_back({});
  part.instrument.envelope = {0.001f, 0.5f, 0.5f, 0.6f};
  part.reverbSend = 0.5f;
  // A note held past the end of the loop: its end and its reverb sound at the start.
  part.notes.push_back({0.8, 0.4, 69, 1, 0});
  score.parts.push_back(part);
  engine::AudioClip a = engine::RenderScore(score, 7);
  engine::AudioClip b = engine::RenderScore(score, 7);
  EXPECT_EQ(a.samples, b.samples);
  ASSERT_EQ(a.Frames(), static_cast<size_t>(engine::AUDIO_SAMPLE_RATE));
  const std::vector<float> all = a.FloatSamples();
  std::vector<float> head(all.begin(), all.begin() + 2 * 4800);
  EXPECT_GT(Peak(head), 0.05f);
}
