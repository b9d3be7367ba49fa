// The mixer: dB parameters, snapshot transitions read at points in time, and the renderer's ramps and lock-step layers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/Log.h"

using namespace mavrel::engine;

namespace {

// A clip of one constant value, so a rendered sample shows the gain applied to it.
AudioClip Constant(float value, size_t frames, std::string name = "c") {
  AudioClip c;
  c.name = std::move(name);
  c.loop = true;
  c.samples.assign(frames * 2, ToClipSample(value));
  return c;
}

// Two layers A and B and the snapshots One (A only) and Two (B at -6 dB).
struct TwoLayers : ::testing::Test {
  AudioRenderer renderer;
  AudioMixer mixer{&renderer};
  int a = mixer.AddLayer("A");
  int b = mixer.AddLayer("B");
  AudioSnapshot one = mixer.AddSnapshot("One", {0, -80});
  AudioSnapshot two = mixer.AddSnapshot("Two", {-80, -6});
  TwoLayers() {
    mixer.AddParameter("MusicVolume", AudioBus::Music);
    mixer.AddParameter("SFXVolume", AudioBus::Sfx);
    mixer.SetInitialSnapshot(one);
  }
};

}  // namespace

TEST_F(TwoLayers, ParametersAreDecibels) {
  struct Row {
    float db;
    float gain;
  };
  for (Row r : {Row{0, 1}, Row{-6, 0.50119f}, Row{-20, 0.1f}, Row{6, 1.99526f}, Row{-80, 0}, Row{-90, 0}}) {
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", r.db));
    float read = 123;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", read));
    EXPECT_FLOAT_EQ(read, r.db);
    EXPECT_NEAR(mixer.BusGain(AudioBus::Music), r.gain, 1e-4) << r.db << " dB";
    EXPECT_FLOAT_EQ(mixer.BusGain(AudioBus::Sfx), 1) << "the other bus is untouched";
  }
}

TEST_F(TwoLayers, UnknownParameterIsRefusedByName) {
  LogCapture log;
  float db = 0;
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", -10));
  EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "\"MasterVolume\""));
  EXPECT_FLOAT_EQ(mixer.BusGain(AudioBus::Music), 1);
}

TEST_F(TwoLayers, TransitionBlendsLinearlyOverItsTime) {
  mixer.TransitionTo(two, 2);
  EXPECT_EQ(mixer.CurrentSnapshot(), two);
  struct Row {
    double at, a, b;
  };
  const float b6 = 0.501187f;
  double now = 0;
  for (Row r : {Row{0, 1, 0}, Row{0.5, 0.75, b6 * 0.25}, Row{1, 0.5, b6 * 0.5}, Row{2, 0, b6}, Row{3, 0, b6}}) {
    mixer.Advance(r.at - now);
    now = r.at;
    EXPECT_NEAR(mixer.LayerGain("A"), r.a, 1e-5) << "at " << r.at;
    EXPECT_NEAR(mixer.LayerGain("B"), r.b, 1e-5) << "at " << r.at;
  }
  EXPECT_NEAR(mixer.LayerGainDb("B"), -6, 1e-3);
  EXPECT_FLOAT_EQ(mixer.LayerGainDb("A"), -80);
}

TEST_F(TwoLayers, ANewTransitionStartsFromWhereTheMixIs) {
  mixer.TransitionTo(two, 2);
  mixer.Advance(1);  // A at 0.5
  mixer.TransitionTo(one, 1);
  mixer.Advance(0.5);
  EXPECT_NEAR(mixer.LayerGain("A"), 0.75, 1e-5);
  mixer.Advance(0.5);
  EXPECT_NEAR(mixer.LayerGain("A"), 1, 1e-6);
  EXPECT_NEAR(mixer.LayerGain("B"), 0, 1e-6);
  // Zero seconds is at once.
  mixer.TransitionTo(two, 0);
  EXPECT_NEAR(mixer.LayerGain("B"), 0.501187, 1e-5);
  EXPECT_EQ(mixer.LayerGain("nothing"), 0);
}

TEST_F(TwoLayers, MissingSnapshotIsEmptyAndHarmless) {
  LogCapture log;
  AudioSnapshot none = mixer.FindSnapshot("Three");
  EXPECT_FALSE(none.Valid());
  EXPECT_TRUE(log.Has(LogLevel::Warning, "\"Three\""));
  none.TransitionTo(1);
  EXPECT_EQ(mixer.CurrentSnapshot(), one);
  EXPECT_EQ(mixer.FindSnapshot("Two"), two);
  EXPECT_EQ(mixer.FindSnapshot("Two").Name(), "Two");
}

TEST_F(TwoLayers, RendererRampsSampleBySampleAsTheMixerSays) {
  AudioClip clip = Constant(0.5f, 1000);
  renderer.Stage({AudioCommand::Kind::StartLayer, AudioBus::Music, static_cast<int16_t>(a), &clip, 1, 0, 0});
  renderer.Publish();
  mixer.TransitionTo(two, 0.01f);  // 480 frames
  std::vector<float> out(2 * 480);
  renderer.Render(out.data(), 240);
  // After 240 of 480 frames the gain is half way: 0.5 x 0.5.
  EXPECT_NEAR(out[2 * 239], 0.25f, 0.002f);
  EXPECT_NEAR(out[0], 0.5f, 0.002f);
  renderer.Render(out.data(), 240);
  EXPECT_NEAR(out[2 * 239], 0.0f, 1e-6);
  EXPECT_NEAR(renderer.LayerGain(a), 0, 1e-6);
  mixer.Advance(0.01);
  EXPECT_NEAR(mixer.LayerGain("A"), renderer.LayerGain(a), 1e-6);
}

TEST_F(TwoLayers, LayersStartedTogetherStayInStep) {
  AudioClip ca = Constant(0.1f, 4800, "a");
  AudioClip cb = Constant(0.1f, 4800, "b");
  renderer.Stage({AudioCommand::Kind::StartLayer, AudioBus::Music, static_cast<int16_t>(a), &ca, 1, 0, 0});
  // Not yet published: the first layer must not start on its own.
  std::vector<float> out(2 * 4096);
  renderer.Render(out.data(), 17);
  EXPECT_FALSE(renderer.LayerPlaying(a));
  renderer.Stage({AudioCommand::Kind::StartLayer, AudioBus::Music, static_cast<int16_t>(b), &cb, 1, 0, 0});
  renderer.Publish();
  // Odd block sizes, with B silent (its samples skipped) part of the time.
  size_t blocks[] = {1, 37, 511, 4096, 255, 3, 4000};
  for (size_t i = 0; i < std::size(blocks); ++i) {
    (i % 2 ? one : two).TransitionTo(i % 3 ? 0.f : 0.02f);
    renderer.Render(out.data(), blocks[i]);
    ASSERT_TRUE(renderer.LayerPlaying(a) && renderer.LayerPlaying(b));
    EXPECT_EQ(renderer.LayerPosition(a), renderer.LayerPosition(b)) << "after block " << i;
  }
  size_t total = 0;
  for (size_t n : blocks) total += n;
  EXPECT_EQ(renderer.LayerPosition(a), total % 4800);
}

TEST_F(TwoLayers, MutedBusIsSilentWhileTheOtherPlays) {
  AudioClip music = Constant(0.3f, 4800, "m");
  AudioClip effect = Constant(0.2f, 48000, "e");
  effect.loop = false;
  renderer.Stage({AudioCommand::Kind::StartLayer, AudioBus::Music, static_cast<int16_t>(a), &music, 1, 0, 0});
  renderer.Stage({AudioCommand::Kind::PlayVoice, AudioBus::Sfx, -1, &effect, 1, 0, 0});
  renderer.Publish();
  mixer.SetFloat("MusicVolume", -90);
  std::vector<float> out(2 * 2000);
  renderer.Render(out.data(), 2000);  // past the 10 ms glide
  // Centre pan: each side carries the voice at its gain (of the clip's 16-bit sample).
  EXPECT_NEAR(out[2 * 1999], FromClipSample(effect.samples[0]), 1e-5);
  mixer.SetFloat("MusicVolume", 0);
  mixer.SetFloat("SFXVolume", -90);
  renderer.Render(out.data(), 2000);
  EXPECT_NEAR(out[2 * 1999], FromClipSample(music.samples[0]), 1e-5);
}

TEST(AudioLimiter, NeverAboveFullScaleAndTransparentBelowTheKnee) {
  for (float x : {0.0f, 0.3f, -0.79f, 0.8f}) EXPECT_FLOAT_EQ(SoftLimit(x), x);
  for (float x : {0.9f, 1.0f, 1.7f, 40.0f, -3.0f}) {
    EXPECT_LE(std::abs(SoftLimit(x)), 1.0f);
    EXPECT_LT(std::abs(SoftLimit(x)), std::abs(x));
  }
  EXPECT_LT(SoftLimit(0.9f), SoftLimit(1.0f));
}
