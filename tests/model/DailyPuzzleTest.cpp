// The daily puzzle's rule of the date: the same puzzle for the same date wherever it is asked,
// never one picture two days running, every day's shuffle of difficulty 5 to 8, and the dates it
// reads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ModelTestSupport.h"
#include "engine/Context.h"
#include "engine/Resources.h"
#include "model/DailyPuzzle.h"

using namespace mavrel;
using model::DailyPuzzle;
using engine::DateTime;

namespace {

class DailyPuzzleRule : public ::testing::Test {
 protected:
  engine::Context context;
  engine::ContextScope scope{context};
  void SetUp() override {
    model::LevelLoader::Reset();
    ASSERT_TRUE(model::LevelLoader::LoadFromFolder(std::string(MAVREL_SOURCE_DIR) + "/assets"));
  }
};

std::string Key(const DailyPuzzle& p) {
  return std::to_string(p.levelNumber.level) + "-" + std::to_string(p.levelNumber.difficulty) + "#" +
         std::to_string(p.shuffleIndex);
}

}  // namespace

TEST(DailyPuzzleHash, IsTheDocumentedHashOfTheDateText) {
  // FNV-1a over the ten characters, then the SplitMix64 finaliser: values any reimplementation of
  // the rule must give.
  struct Case {
    const char* date;
    uint64_t hash;
  };
  for (const Case& c : {Case{"2026-12-29", 0x9ac9104e5d969af1u}, Case{"2026-12-30", 0x19e89eb9fa6647f9u},
                        Case{"1970-01-01", 0x50e2632b3fa6c5d2u}}) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(DailyPuzzle::Hash(c.date), c.hash);
  }
}

TEST(DailyPuzzleDates, ReadsOnlyCalendarDatesWrittenYearMonthDay) {
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case& c : {Case{"2026-12-29", true}, Case{"2024-02-29", true}, Case{"2026-02-29", false},
                        Case{"2026-13-01", false}, Case{"2026-1-1", false}, Case{"2026-12-29 10:00:00", false},
                        Case{"", false}, Case{"0000-01-01", false}, Case{"9999-12-31", true}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(model::ParseDate(c.text).has_value(), c.valid);
  }
  EXPECT_EQ(model::DayNumber({1970, 1, 1, 23, 59, 59}), 0);
  EXPECT_EQ(model::DayNumber({1969, 12, 31, 0, 0, 1}), -1);
  EXPECT_EQ(model::AddDays({2026, 12, 31, 18, 0, 0}, 1), (DateTime{2027, 1, 1, 0, 0, 0}));
  EXPECT_EQ(model::AddDays({2028, 3, 1, 0, 0, 0}, -1), (DateTime{2028, 2, 29, 0, 0, 0}));
}

TEST_F(DailyPuzzleRule, TheSameDateGivesTheSamePuzzleAtAnyHourAndAfterAReload) {
  const auto morning = DailyPuzzle::For({2026, 12, 29, 0, 0, 0});
  const auto night = DailyPuzzle::For({2026, 12, 29, 23, 59, 59});
  ASSERT_TRUE(morning && night);
  EXPECT_EQ(Key(*morning), Key(*night));
  model::LevelLoader::Reset();
  ASSERT_TRUE(model::LevelLoader::LoadFromFolder(std::string(MAVREL_SOURCE_DIR) + "/assets"));
  const auto again = DailyPuzzle::For({2026, 12, 29, 12, 0, 0});
  ASSERT_TRUE(again);
  EXPECT_EQ(Key(*again), Key(*morning));
  EXPECT_EQ(again->shuffle->ListTiles(), morning->shuffle->ListTiles());
}

TEST_F(DailyPuzzleRule, FourYearsOfDaysNeverRepeatAPictureTwoDaysRunningAndUseMuchOfTheGallery) {
  const std::vector<int> candidates = DailyPuzzle::Pictures();
  ASSERT_GE(candidates.size(), 2u);
  std::map<int, int> days;
  std::set<std::string> shuffles;
  int previous = -1;
  // Across the start of the day count and across a leap year.
  DateTime date{1969, 12, 20, 0, 0, 0};
  for (int i = 0; i < 4 * 366; ++i, date = model::AddDays(date, 1)) {
    SCOPED_TRACE(model::DateText(date));
    const auto puzzle = DailyPuzzle::For(date);
    ASSERT_TRUE(puzzle);
    EXPECT_NE(puzzle->levelNumber.level, previous);
    EXPECT_GE(puzzle->Par(), DailyPuzzle::MIN_DIFFICULTY);
    EXPECT_LE(puzzle->Par(), DailyPuzzle::MAX_DIFFICULTY);
    EXPECT_EQ(puzzle->date, model::DateOf(date));
    EXPECT_EQ(puzzle->picture->ListTiles().size(), puzzle->shuffle->ListTiles().size());
    previous = puzzle->levelNumber.level;
    ++days[previous];
    shuffles.insert(Key(*puzzle));
  }
  EXPECT_GE(days.size(), candidates.size() * 9 / 10) << "most pictures come up in four years";
  for (const auto& [picture, count] : days) EXPECT_LE(count, 4 * 366 / static_cast<int>(candidates.size()) * 3) << picture;
  EXPECT_GE(shuffles.size(), 4u * 366u * 3u / 4u) << "few days share a shuffle";
}

TEST(DailyPuzzleContent, NoPuzzleWithFewerThanTwoPicturesOfDifficultyFiveToEight) {
  engine::Context context;
  engine::ContextScope scope(context);
  model::fixtures::TempAssets assets;
  assets.Write("Levels/level-1.txt", "1,2,\n3,0\n");
  assets.Write("Levels/level-2.txt", "2,2,1,0");
  assets.Write("Shuffles/level-1-5.txt", "0,1,2,3\n");
  assets.Write("Shuffles/level-2-4.txt", "0,1,2,2\n");  // too easy for the daily puzzle
  model::LevelLoader::Reset();
  model::LevelLoader::LoadFromFolder(assets.Root());
  EXPECT_EQ(DailyPuzzle::Pictures(), std::vector<int>{1});
  EXPECT_FALSE(DailyPuzzle::For({2026, 12, 29, 0, 0, 0}));
  model::LevelLoader::Reset();
}
