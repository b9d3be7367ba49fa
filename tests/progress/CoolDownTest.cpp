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
                                           TimeLeftCase{3600 - 1, "01:00"}));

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
