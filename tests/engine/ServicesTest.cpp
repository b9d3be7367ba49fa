// The local clock, the random source, the log capture and resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"

using namespace mavrel::engine;

TEST(Clock, ParseFormatAndRunOn) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {{"2026-12-22 23:59:58", true}, {"2024-02-29 00:00:00", true}, {"2023-02-29 00:00:00", false},
               {"2026-13-01 00:00:00", false}, {"2026-12-22T23:59:58", false}, {"2026-12-22 24:00:00", false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text).has_value(), c.ok) << c.text;

  Clock::Set(*DateTime::Parse("2026-12-31 23:59:58"));
  EXPECT_EQ(Clock::Now().ToString(), "2026-12-31 23:59:58");
  Clock::Tick(3.0);
  EXPECT_EQ(Clock::Now().ToString(), "2027-01-01 00:00:01");
  Clock::Advance(86400);
  EXPECT_EQ(Clock::Now().ToString(), "2027-01-02 00:00:01");
  Clock::UseSystem();
  EXPECT_GT(Clock::Now().year, 2000);
}

TEST(Random, SameSeedSameDraws) {
  Random::Seed(7);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 100));
  Random::Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), a[i]);
  for (int i = 0; i < 1000; ++i) {
    int v = Random::Range(3, 5);
    ASSERT_TRUE(v == 3 || v == 4);
    float f = Random::Value();
    ASSERT_TRUE(f >= 0 && f < 1);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Log, CaptureSeesLevelsAndRespectsTheThreshold) {
  LogCapture capture;
  Log::Info("hello there");
  Log::Warning("careful");
  Log::Debug("hidden by default");
  EXPECT_TRUE(capture.Has(LogLevel::Info, "hello"));
  EXPECT_EQ(capture.Count(LogLevel::Warning, "careful"), 1);
  EXPECT_FALSE(capture.Has(LogLevel::Debug, "hidden"));
  LogLevel parsed;
  EXPECT_TRUE(Log::ParseLevel("warning", parsed));
  EXPECT_EQ(parsed, LogLevel::Warning);
  EXPECT_FALSE(Log::ParseLevel("loud", parsed));
}

TEST(Resources, TextByFolderSortedAndSpritesByPath) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "mavrel-resources-test";
  fs::remove_all(root);
  fs::create_directories(root / "Levels");
  fs::create_directories(root / "Art");
  std::ofstream(root / "Levels" / "level-2.txt") << "b";
  std::ofstream(root / "Levels" / "level-10.txt") << "c";
  std::ofstream(root / "Levels" / "level-1") << "a";
  std::ofstream(root / "Levels" / "notes.md") << "ignored";
  std::ofstream(root / "Art" / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"></svg>)";
  Resources::SetRoot(root.string());
  auto texts = Resources::LoadAllText("Levels");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].name, "level-1");
  EXPECT_EQ(texts[1].name, "level-10");
  EXPECT_EQ(texts[2].name, "level-2");
  EXPECT_EQ(texts[2].text, "b");
  auto sprite = Resources::LoadSprite("Art/disc");
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->vector);
  EXPECT_EQ(sprite->size, (Vec2{64, 32}));
  EXPECT_EQ(Resources::LoadSprite("Art/disc"), sprite) << "cached";
  LogCapture capture;
  EXPECT_FALSE(Resources::LoadSprite("Art/missing"));
  EXPECT_TRUE(capture.Has(LogLevel::Error, "Art/missing"));
  Resources::SetRoot("assets");
  fs::remove_all(root);
}
