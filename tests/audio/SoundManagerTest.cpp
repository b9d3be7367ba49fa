// SoundManager: which event each operation posts, the hurry-up countdown, and the music and sound switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundEvents.h"
#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "tests/audio/AudioTestSupport.h"

using namespace mavrel;
using audio::SoundEvents;
using audio::SoundManager;
using engine::LogLevel;
using progress::TimeCardSize;

namespace {

struct Sounds : ::testing::Test {
  audio::test::TestAudio audio;
  audio::test::SoundScene scene;
  float Db(const char* parameter) {
    float db = 999;
    EXPECT_TRUE(audio.engine.Mixer().GetFloat(parameter, db));
    return db;
  }
};

}  // namespace

TEST_F(Sounds, EachOperationPostsItsEvent) {
  scene.Build();
  struct Row {
    std::function<void()> call;
    const char* event;
  };
  const Row rows[] = {
      {SoundManager::PlayPickTile, "Sfx/Game/Move/Click"},
      {SoundManager::PlayDropTile, "Sfx/Game/Move/Release Basic"},
      {SoundManager::PlayWin, "Sfx/Game/Level/Win"},
      {SoundManager::PlayLose, "Sfx/Game/Level/Time Out"},
      {SoundManager::PlayLevelSwitch, "Sfx/Menu/Change Level"},
      {SoundManager::PlayLevelSelectWooshToPosition, "Sfx/Menu/Change Level"},
      {SoundManager::PlayBackButtonClick, "Sfx/Menu/Back Button"},
      {[] { SoundManager::PlayUseTimeCard(TimeCardSize::SMALL); }, "Sfx/Game/Level/Use Card"},
      {[] { SoundManager::PlayUseTimeCard(TimeCardSize::MEDIUM); }, "Sfx/Game/Level/Use Card 2"},
      {[] { SoundManager::PlayUseTimeCard(TimeCardSize::LARGE); }, "Sfx/Game/Level/Use Card 3"},
      {SoundManager::PlayLootDrop, "Price/Box Swoosh"},
      {SoundManager::PlayLidShake, "Price/Box Shake"},
      {SoundManager::PlayLootOpen, "Price/Box Bling"},
      {[] { SoundManager::PlayCardCollect(TimeCardSize::SMALL); }, "Price/Card Bling"},
      {[] { SoundManager::PlayCardCollect(TimeCardSize::MEDIUM); }, "Price/Card Bling2"},
      {[] { SoundManager::PlayCardCollect(TimeCardSize::LARGE); }, "Price/Card Bling3"},
      {SoundManager::PlayButton1, "Sfx/Menu/Click"},
      {SoundManager::PlayLocked, "Sfx/Menu/Locked"},
      {SoundManager::PlayUnlock, "Sfx/Menu/Unlock"},
      {SoundManager::PlayShuffle, "Sfx/Game/Play Suffle"},
      {SoundManager::PlayCardThrow, "Price/Card Swoosh"},
      {[] { SoundManager::Instance()._PlayButton1(); }, "Sfx/Menu/Click"},
      {[] { SoundManager::Instance()._StartLevel(); }, "Sfx/Menu/Start Level"},
      {[] { SoundManager::Instance()._PlayLocked(); }, "Sfx/Menu/Locked"},
  };
  for (const Row& r : rows) {
    audio.posted.clear();
    r.call();
    EXPECT_EQ(audio.posted, std::vector<std::string>{r.event}) << r.event;
  }
}

TEST_F(Sounds, HurryUpCountsDownFromFiveAndStopsAtZero) {
  scene.Build();
  struct Row {
    int secondsLeft;
    std::vector<std::string> posted;
  };
  const Row rows[] = {{9, {"Sfx/Game/Level/Time Sec 5"}}, {5, {"Sfx/Game/Level/Time Sec 5"}},
                      {4, {"Sfx/Game/Level/Time Sec 4"}}, {3, {"Sfx/Game/Level/Time Sec 3"}},
                      {2, {"Sfx/Game/Level/Time Sec 2"}}, {1, {"Sfx/Game/Level/Time Sec 1"}},
                      {0, {}},                            {-4, {}}};
  for (const Row& r : rows) {
    audio.posted.clear();
    SoundManager::PlayHurryUpSound(r.secondsLeft);
    EXPECT_EQ(audio.posted, r.posted) << r.secondsLeft;
  }
}

TEST_F(Sounds, StoredSettingsAreAppliedBeforeTheFirstFrame) {
  struct Row {
    const char* music;  // nullptr: no key
    const char* sounds;
    float musicDb, soundsDb;
    const char* line;
  };
  const Row rows[] = {
      {nullptr, nullptr, 0, 0, "Music: True Sounds: True"},
      {"OFF", "ON", -90, 0, "Music: False Sounds: True"},
      {"ON", "OFF", 0, -90, "Music: True Sounds: False"},
      {"off", "", 0, 0, "Music: True Sounds: True"},  // only "OFF" is off
  };
  for (const Row& r : rows) {
    audio::test::TestAudio fresh;
    audio::test::SoundScene s;
    if (r.music) s.prefs.SetString(SoundManager::MUSIC_PREF_NAME, r.music);
    if (r.sounds) s.prefs.SetString(SoundManager::SOUNDS_PREF_NAME, r.sounds);
    engine::LogCapture log;
    s.Build();
    EXPECT_TRUE(log.Has(LogLevel::Info, r.line)) << r.line;
    float db = 1;
    fresh.engine.Mixer().GetFloat("MusicVolume", db);
    EXPECT_FLOAT_EQ(db, r.musicDb) << r.line;
    fresh.engine.Mixer().GetFloat("SFXVolume", db);
    EXPECT_FLOAT_EQ(db, r.soundsDb) << r.line;
    EXPECT_EQ(SoundManager::GetMusicEnabled(), r.musicDb == 0);
    EXPECT_EQ(SoundManager::GetSoundsEnabled(), r.soundsDb == 0);
  }
}

TEST_F(Sounds, SwitchesStoreOnOrOffAndSetTheVolume) {
  scene.Build();
  SoundManager::SetMusicEnabled(false);
  EXPECT_EQ(scene.prefs.GetString("music.toggled.on"), "OFF");
  EXPECT_FLOAT_EQ(Db("MusicVolume"), -90);
  EXPECT_FLOAT_EQ(Db("SFXVolume"), 0);
  EXPECT_FALSE(SoundManager::GetMusicEnabled());
  SoundManager::SetSoundsEnabled(false);
  EXPECT_EQ(scene.prefs.GetString("sounds.toggled.on"), "OFF");
  EXPECT_FLOAT_EQ(Db("SFXVolume"), -90);
  SoundManager::SetMusicEnabled(true);
  SoundManager::SetSoundsEnabled(true);
  EXPECT_EQ(scene.prefs.GetString("music.toggled.on"), "ON");
  EXPECT_EQ(scene.prefs.GetString("sounds.toggled.on"), "ON");
  EXPECT_FLOAT_EQ(Db("MusicVolume"), 0);
  EXPECT_FLOAT_EQ(Db("SFXVolume"), 0);
}

TEST_F(Sounds, TheMixersClockRunsOnRealTime) {
  scene.Build();
  double before = audio.engine.Mixer().Now();
  scene.scene.time().timeScale = 0;  // a paused game
  scene.Run(1.0);
  EXPECT_NEAR(audio.engine.Mixer().Now() - before, 1.0, 1e-6);
}

TEST(SoundsWithoutEngine, PostingAndSwitchingDoNothingAndDoNotFail) {
  engine::Audio::SetCurrent(nullptr);
  ASSERT_EQ(engine::Audio::Current(), nullptr);
  audio::test::SoundScene s;
  s.Build();
  EXPECT_EQ(s.sound->mainMixer, nullptr);
  SoundManager::PlayWin();
  SoundManager::SetMusicEnabled(false);
  EXPECT_EQ(s.prefs.GetString("music.toggled.on"), "OFF");
  s.Run(0.5);
}
