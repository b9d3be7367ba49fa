// The six-hour reward cooldown: the date arithmetic, its time-left text and the stored records.
#include <gtest/gtest.h>

#include "ProgressTestSupport.h"
#include "model/Sequence.h"
#include "progress/CoolDown.h"
#include "progress/PuzzlePlayerStats.h"

using namespace mavrel;
using namespace mavrel::progress;
using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;

namespace {

struct TimeLeftCase {
  int64_t secondsLeft;
  const char* text;
};

class TimeLeft : public ::testing::TestWithParam<TimeLeftCase> {};

}  // namespace

TEST_P(TimeLeft, ShowsHoursAndStartedMinutes) {
  const DateTime now{2024, 5, 1, 22, 30, 0};
  EXPECT_EQ(CoolDown::GetTimeLeft(now, now.AddSeconds(GetParam().secondsLeft)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeLeft,
                         ::testing::Values(TimeLeftCase{30, "00:01"}, TimeLeftCase{6 * 3600, "06:00"},
                                           TimeLeftCase{5 * 3600 + 3 * 60 + 10, "05:04"}, TimeLeftCase{60, "00:01"},
                                           TimeLeftCase{61, "00:02"}, TimeLeftCase{0, "00:00"},
                                           TimeLeftCase{3600 - 1, "01:00"},
                                           // More than a day: the whole hours, not the hours within a day.
                                           TimeLeftCase{24 * 3600, "24:00"},
                                           TimeLeftCase{30 * 3600 + 60 + 10, "30:02"},
                                           TimeLeftCase{100 * 3600, "100:00"}));

TEST(CoolDownTest, DoneAtOrAfterItsEnd) {
  const DateTime end{2024, 5, 1, 18, 0, 0};
  EXPECT_TRUE(CoolDown::IsCoolDownDone(end, end));
  EXPECT_TRUE(CoolDown::IsCoolDownDone(end.AddSeconds(1), end));
  EXPECT_FALSE(CoolDown::IsCoolDownDone(end.AddSeconds(-1), end));
  EXPECT_EQ(CoolDown::AssignCoolDown(DateTime{2024, 12, 31, 21, 15, 0}), (DateTime{2025, 1, 1, 3, 15, 0}));
}

class CoolDownRecords : public fixtures::StoreTest {
 protected:
  model::Sequence sequence{30, 10};
  void SetUp() override {
    StoreTest::SetUp();
    sequence.sequenceNumber = 5;
  }
};

TEST_F(CoolDownRecords, NothingStoredMeansOverAndActivatingStoresSixHoursAhead) {
  EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, false), fixtures::NOON);
  EXPECT_TRUE(CoolDown::IsCoolDownDone(engine::Clock::Now(), CoolDown::GetCoolDownEnd(sequence, false)));

  PuzzlePlayerStats::sequenceRewardCoolDown.ActivateCoolDown(sequence);
  EXPECT_EQ(prefs.GetString("zirozoplayer.sequence.reward.cooldown.5", ""), "2024-05-01 18:00:00");
  EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, false), (DateTime{2024, 5, 1, 18, 0, 0}));
  EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, true), fixtures::NOON);  // the hard variant has its own

  PuzzlePlayerStats::hardSequenceRewardCoolDown.ActivateCoolDown(sequence);
  EXPECT_EQ(prefs.GetString("zirozoplayer.sequence.hard.reward.cooldown.5", ""), "2024-05-01 18:00:00");
}

TEST_F(CoolDownRecords, AnEmptyOrDamagedRecordCountsAsOver) {
  prefs.SetString("zirozoplayer.sequence.reward.cooldown.5", "");
  EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, false), fixtures::NOON);
  LogCapture log;
  prefs.SetString("zirozoplayer.sequence.reward.cooldown.5", "2024-13-01 00:00:00");
  EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, false), fixtures::NOON);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Stored date-time under \"zirozoplayer.sequence.reward.cooldown.5\" is not a date"));
}

// An end further ahead than a cool-down lasts can only come from a clock set back: it reads as now
// (the reward is there), with one warning for each stored end however often it is read.
TEST_F(CoolDownRecords, AnEndFurtherAheadThanACoolDownLastsReadsAsNowWithOneWarning) {
  struct Case {
    const char* name;
    int64_t secondsAhead;
    bool readsAsNow;
  };
  const Case cases[] = {
      {"six hours ahead", 6 * 3600, false},
      {"a second more", 6 * 3600 + 1, true},
      {"thirty hours ahead", 30 * 3600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool hard : {false, true}) {
      SequenceRewardCoolDown& record =
          hard ? PuzzlePlayerStats::hardSequenceRewardCoolDown : PuzzlePlayerStats::sequenceRewardCoolDown;
      const DateTime end = fixtures::NOON.AddSeconds(c.secondsAhead);
      prefs.SetString(record.KeyFor(5), end.ToString());
      LogCapture log;
      for (int read = 0; read < 3; ++read)
        EXPECT_EQ(CoolDown::GetCoolDownEnd(sequence, hard), c.readsAsNow ? fixtures::NOON : end);
      EXPECT_EQ(log.Count(LogLevel::Warning, record.KeyFor(5)), c.readsAsNow ? 1 : 0);
      EXPECT_EQ(prefs.GetString(record.KeyFor(5), ""), end.ToString()) << "the stored text is left as it is";
    }
  }
}
