// The player's statistics: every key with its kind and default, round trips, totals, the first
// start, the box and card operations, and damaged values falling back.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "core/MessageBus.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "progress/StoredDateTime.h"
#include "core/TimeCardMessages.h"

using namespace mavrel;
using namespace mavrel::progress;
using engine::DateTime;
using engine::LogCapture;
using engine::LogLevel;
using PPS = progress::PuzzlePlayerStats;

namespace {

class Stats : public fixtures::StoreTest {
 protected:
  static model::Sequence SequenceNumbered(int n) {
    model::Sequence s(30, 10);
    s.sequenceNumber = n;
    return s;
  }
};

struct IntKey {
  IntStat* stat;
  const char* key;
};

// Every int statistic with a key of its own (time cards and boxes included).
std::vector<IntKey> IntKeys() {
  return {{&PPS::gameStartedDailyCount, "zirozoplayer.game.started.daily.count"},
          {&PPS::gameDaysPlayed, "zirozoplayer.days.played.count"},
          {&PPS::lastPlayedSequence, "zirozoplayer.last.played.sequence"},
          {&PPS::twentyMoveBestScore, "zirozoplayer.twenty.moves.best.score"},
          {&PPS::fiftyMoveBestScore, "zirozoplayer.fifty.moves.best.score"},
          {&PPS::hundredMoveBestScore, "zirozoplayer.hundred.moves.best.score"},
          {&PPS::adsSkipped, "zirozoads.skipped"},
          {&PPS::sequencesStartedAfterLastAd, "zirozosequences.started.after.last.ad"},
          {&PPS::gameServicesEnabled, "zirozogame.services.enabled"},
          {&PPS::timeCards.at(TimeCardSize::SMALL), "zirozoplayer.bonuscard.time.small.count"},
          {&PPS::timeCards.at(TimeCardSize::MEDIUM), "zirozoplayer.bonuscard.time.medium.count"},
          {&PPS::timeCards.at(TimeCardSize::LARGE), "zirozoplayer.bonuscard.time.large.count"},
          {&PPS::cheapChestCount, "zirozoplayer.cheap.chest.count"},
          {&PPS::normalChestCount, "zirozoplayer.normal.chest.count"},
          {&PPS::expensiveChestCount, "zirozoplayer.expensive.chest.count"},
          {&PPS::passed20Moves, "zirozoplayer.passed.20.move.challenge"},
          {&PPS::passed50Moves, "zirozoplayer.passed.50.move.challenge"},
          {&PPS::passed100Moves, "zirozoplayer.passed.100.move.challenge"}};
}

struct SequenceKey {
  SequenceStat* stat;
  const char* prefix;
};

std::vector<SequenceKey> SequenceKeys() {
  return {{&PPS::sequenceRestartAfterComplete, "zirozoplayer.sequence.complete.restart."},
          {&PPS::sequenceRestartAfterFail, "zirozoplayer.sequence.failed.restart."},
          {&PPS::sequenceCompleted, "zirozoplayer.sequence.completed."},
          {&PPS::sequenceHardCompleted, "zirozoplayer.sequence.hard.completed."},
          {&PPS::sequenceRewardType, "zirozoplayer.sequence.reward.type."},
          {&PPS::sequenceUnlockState, "zirozoplayer.sequence.unlocked."}};
}

// Receives the card counts the statistics announce.
class CountsListener : public engine::Component, public game::TimeCardCountChangedMessage {
 public:
  void OnTimeCardCountChanged(const std::map<TimeCardSize, int>& counts) override { received.push_back(counts); }
  std::vector<std::map<TimeCardSize, int>> received;
};

}  // namespace

TEST_F(Stats, EveryIntKeyReadsZeroWhenAbsentAndRoundTrips) {
  for (const IntKey& k : IntKeys()) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.stat->key, k.key);
    EXPECT_EQ(k.stat->Get(), 0);
    EXPECT_EQ(k.stat->Set(7), 7);
    EXPECT_EQ(prefs.GetInt(k.key, -99), 7);  // stored as an int under exactly that key
    EXPECT_EQ(IntStat(k.key).Get(), 7);      // nothing cached: another wrapper sees it
  }
}

TEST_F(Stats, EverySequenceKeyIsThePrefixAndTheNumber) {
  const model::Sequence seven = SequenceNumbered(7);
  for (const SequenceKey& k : SequenceKeys()) {
    SCOPED_TRACE(k.prefix);
    EXPECT_EQ(k.stat->key, k.prefix);
    EXPECT_EQ(k.stat->Get(seven), 0);
    EXPECT_FALSE(k.stat->IsActivated(seven));
    k.stat->Activate(seven);
    EXPECT_EQ(prefs.GetInt(std::string(k.prefix) + "7", -99), 1);
    EXPECT_TRUE(k.stat->IsActivated(seven));
    EXPECT_TRUE(k.stat->IsActivated(7));
    EXPECT_FALSE(k.stat->IsActivated(SequenceNumbered(8)));
  }
}

TEST_F(Stats, FloatDateAndRecordKeys) {
  EXPECT_EQ(PPS::gameDailySessionLength.key, "zirozoplayer.daily.session.length");
  EXPECT_EQ(PPS::lastReceivedDailyReward.key, "zirozoplayer.daily.reward.last.received");
  EXPECT_EQ(PPS::dailyRewardStreakStarted.key, "zirozoplayer.daily.reward.streak.started");
  EXPECT_EQ(PPS::sequenceRewardCoolDown.key, "zirozoplayer.sequence.reward.cooldown.");
  EXPECT_EQ(PPS::hardSequenceRewardCoolDown.key, "zirozoplayer.sequence.hard.reward.cooldown.");
  EXPECT_EQ(PPS::gameModeStates.key, "zirozoplayer.game.mode.state");
  EXPECT_STREQ(PPS::GAME_PREF_ROOT, "zirozo");
  EXPECT_STREQ(PPS::FACEBOOK_SHARE, "zirozoplayer.social.facebookshare");
  EXPECT_STREQ(PPS::STORE_RATING, "zirozoplayer.rated");
  EXPECT_STREQ(PPS::SEQUENCE_STARTED, "zirozoplayer.sequence.started.");
  EXPECT_STREQ(PPS::SEQUENCE_STARTED_BEFORE_COMPLETION, "zirozoplayer.sequence.started.before.completion.");
  EXPECT_STREQ(PPS::SEQUENCE_TOP_TIME, "zirozoplayer.sequence.top.time.");
  EXPECT_STREQ(PPS::SEQUENCE_HARD_TOP_TIME, "zirozoplayer.sequence.hard.top.time.");
  EXPECT_STREQ(PPS::SESSION_START_TIME, "zirozoplayer.session.started.time");
  EXPECT_STREQ(PPS::GAME_STARTED_FIRST_TIME, "zirozoplayer.start.first.time");
  EXPECT_STREQ(PPS::GAME_STARTED_DAILY_COUNT_DATE, "zirozoplayer.game.started.daily.count.date");
}

TEST_F(Stats, FloatStatDefaultsAndRoundTrips) {
  FloatStat& length = PPS::gameDailySessionLength;
  EXPECT_FLOAT_EQ(length.Get(), 0.0f);
  EXPECT_FLOAT_EQ(length.Set(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(length.Increase(1.25f), 3.75f);
  EXPECT_FLOAT_EQ(length.Increase("some.other.key", 1.0f), 4.75f);  // always the wrapper's own key
  EXPECT_FALSE(prefs.HasKey("some.other.key"));
  EXPECT_FLOAT_EQ(prefs.GetFloat("zirozoplayer.daily.session.length", -1), 4.75f);
  length.Reset();
  EXPECT_FLOAT_EQ(length.Get(), 0.0f);
  EXPECT_TRUE(prefs.HasKey("zirozoplayer.daily.session.length"));
}

TEST_F(Stats, DayStatDefaultsToTheMinimumAndRoundTrips) {
  DayStat& day = PPS::lastReceivedDailyReward;
  EXPECT_EQ(day.Get(), (DateTime{1, 1, 1, 0, 0, 0}));
  day.MoveForward();
  EXPECT_EQ(day.Get(), (DateTime{1, 1, 2, 0, 0, 0}));
  const DateTime leapDay{2024, 2, 29, 23, 59, 58};
  day.Set(leapDay);
  EXPECT_EQ(day.Get(), leapDay);
  EXPECT_EQ(DayStat(day.key).Get(), leapDay);
  day.MoveForward();
  EXPECT_EQ(day.Get(), (DateTime{2024, 3, 1, 23, 59, 58}));
  day.Reset();
  EXPECT_EQ(day.Get(), fixtures::NOON);
  prefs.SetString(day.key, "");
  EXPECT_EQ(day.Get(), MIN_DATE_TIME);
}

// A date past year 9999 has a text the store cannot read back (it would read as not set, so a
// cool-down would seem over): it is not stored, and the value stays as it was.
TEST_F(Stats, ADateThatCouldNotBeReadBackIsNeverStored) {
  DayStat& day = PPS::dailyRewardStreakStarted;
  const DateTime last{9999, 12, 31, 22, 0, 0};
  day.Set(last);
  engine::LogCapture log;
  day.MoveForward();
  EXPECT_EQ(day.Get(), last);
  EXPECT_EQ(prefs.GetString(day.key), "9999-12-31 22:00:00");
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "The date 10000-01-01 22:00:00 is not stored"));
  WriteStoredDateTime("zirozoplayer.sequence.reward.cooldown.3", DateTime{-1, 12, 31, 0, 0, 0});
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.reward.cooldown.3"));
}

TEST_F(Stats, DamagedValuesFallBackToTheDefaultsWithAWarning) {
  LogCapture log;
  prefs.SetString("zirozoplayer.cheap.chest.count", "three");
  EXPECT_EQ(PPS::cheapChestCount.Get(), 0);
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "Prefs: key \"zirozoplayer.cheap.chest.count\" holds a string but was read as a int; using the default"));
  EXPECT_EQ(PPS::cheapChestCount.Increase(), 1);  // writing repairs it
  EXPECT_EQ(PPS::cheapChestCount.Get(), 1);

  prefs.SetString("zirozoplayer.daily.reward.streak.started", "yesterday-ish");
  EXPECT_EQ(PPS::dailyRewardStreakStarted.Get(), MIN_DATE_TIME);
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "Stored date-time under \"zirozoplayer.daily.reward.streak.started\" is not a date and time "
                      "(\"yesterday-ish\"); it reads as not set"));

  prefs.SetInt("zirozoplayer.daily.reward.last.received", 5);
  EXPECT_EQ(PPS::lastReceivedDailyReward.Get(), MIN_DATE_TIME);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "\"zirozoplayer.daily.reward.last.received\" holds a int but was read as a string"));
}

TEST_F(Stats, AHugeDamagedValueIsLoggedCutShort) {
  const std::string huge(1 << 20, 'x');
  const std::string longKey = "zirozoplayer.sequence.reward.cooldown." + std::string(5000, '7');
  prefs.SetString(longKey, huge);
  prefs.SetString(huge, "3");
  LogCapture log;
  EXPECT_FALSE(ReadStoredDateTime(longKey).has_value());
  EXPECT_EQ(prefs.GetInt(huge, 4), 4);  // a key holding another kind
  ASSERT_EQ(log.Lines().size(), 2u);
  for (const auto& line : log.Lines()) {
    EXPECT_LT(line.text.size(), 400u);
    EXPECT_NE(line.text.find(" bytes)"), std::string::npos) << line.text;
  }
  EXPECT_NE(log.Lines()[0].text.find("xxxx... (1048576 bytes)"), std::string::npos);
}

TEST_F(Stats, CountsStayWithinZeroAndTheirMaximum) {
  PPS::cheapChestCount.Set(INT_MAX);
  prefs.SetInt("zirozoplayer.cheap.chest.count.total", INT_MAX - 1);
  LogCapture log;
  PPS::GiveLootBoxes({LootBoxType::CHEAP, LootBoxType::CHEAP});
  EXPECT_EQ(PPS::cheapChestCount.Get(), INT_MAX);
  EXPECT_EQ(PPS::cheapChestCount.GetTotal(), INT_MAX);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Count \"zirozoplayer.cheap.chest.count\" stays at 2147483647"));

  auto& large = PPS::GetTimeCardCount(TimeCardSize::LARGE);
  large.Set(INT_MAX - 2);
  PPS::IncreaseTimeCardCount(TimeCardSize::LARGE, INT_MAX);  // the three counts' sum is no int either
  EXPECT_EQ(large.Get(), INT_MAX);
  EXPECT_EQ(large.GetTotal(), INT_MAX);

  IntStat count("zirozotest.count");
  EXPECT_EQ(count.Decrease(), 0);
  EXPECT_EQ(count.Modify(INT_MIN), 0);
  prefs.SetInt("zirozotest.count", -7);  // a damaged value
  EXPECT_EQ(count.Increase(), 0);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Count \"zirozotest.count\" stays at 0 instead of -1"));

  const model::Sequence four = SequenceNumbered(4);
  PPS::sequenceRestartAfterFail.Set(four, INT_MAX);
  EXPECT_EQ(PPS::sequenceRestartAfterFail.Increase(four), INT_MAX);
  prefs.SetInt("zirozoplayer.sequence.started.before.completion.", INT_MAX);
  EXPECT_EQ(PPS::Increase("zirozoplayer.sequence.started.before.completion."), INT_MAX);
}

TEST_F(Stats, IntShorthands) {
  IntStat stat("zirozotest.value");
  EXPECT_EQ(stat.Increase(3), 3);
  EXPECT_EQ(stat.Decrease(), 2);
  EXPECT_FALSE(stat.IsActivated());
  EXPECT_EQ(stat.ModifyWhenGreater(5), 5);
  EXPECT_EQ(stat.ModifyWhenGreater(4), 5);
  stat.Activate();
  EXPECT_TRUE(stat.IsActivated());
  stat.Set(2);
  EXPECT_FALSE(stat.IsActivated());  // only exactly 1 means yes
  stat.Reset();
  EXPECT_EQ(prefs.GetInt("zirozotest.value", -1), 0);
}

TEST_F(Stats, BestSequenceStatOnlyRises) {
  const model::Sequence three = SequenceNumbered(3);
  BestSequenceStat& best = PPS::sequenceRewardType;
  EXPECT_EQ(best.Set(three, 2), 2);
  EXPECT_EQ(best.Set(three, 1), -1);
  EXPECT_EQ(best.Set(three, 2), -1);
  EXPECT_EQ(best.Get(three), 2);
  EXPECT_EQ(best.Set(three, 3), 3);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.reward.type.3", 0), 3);
}

TEST_F(Stats, TotalsCountIncreasesOnly) {
  auto& small = PPS::GetTimeCardCount(TimeCardSize::SMALL);
  PPS::IncreaseTimeCardCount(TimeCardSize::SMALL, 3);
  small.Modify(-1);  // spending a card
  EXPECT_EQ(small.Get(), 2);
  EXPECT_EQ(small.GetTotal(), 3);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.bonuscard.time.small.count.total", 0), 3);
  PPS::SetTimeCardCount(TimeCardSize::SMALL, 10);  // a plain Set leaves the total alone
  EXPECT_EQ(small.Get(), 10);
  EXPECT_EQ(small.GetTotal(), 3);
}

TEST_F(Stats, FirstStartGivesOneCardOfEachSizeOnce) {
  PPS::GiveInitialBoosts();
  for (TimeCardSize size : ALL_TIME_CARD_SIZES) {
    EXPECT_EQ(PPS::GetTimeCardCount(size).Get(), 1);
    EXPECT_EQ(PPS::GetTimeCardCount(size).GetTotal(), 0);
  }
  EXPECT_EQ(prefs.GetInt("zirozoplayer.start.first.time", 0), 1);
  PPS::GetTimeCardCount(TimeCardSize::LARGE).Modify(-1);
  PPS::GiveInitialBoosts();  // a second start changes nothing
  EXPECT_EQ(PPS::GetTimeCardCount(TimeCardSize::LARGE).Get(), 0);
  EXPECT_FALSE(PPS::WasGameStartedForTheFirstTime());
}

TEST_F(Stats, GiveLootBoxesCountsEachTypeWithItsTotal) {
  PPS::GiveLootBoxes({LootBoxType::NORMAL, LootBoxType::NONE, LootBoxType::NORMAL, LootBoxType::EXPENSIVE});
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count", 0), 2);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count.total", 0), 2);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.expensive.chest.count", 0), 1);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.expensive.chest.count.total", 0), 1);
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.cheap.chest.count"));
}

TEST_F(Stats, CardCountsAreAnnouncedAndUnlockTheHoardingAchievements) {
  engine::Scene scene;
  engine::Node& root = scene.Root().AddChild("Root");
  game::MessageBus::SetRoot(&root);  // the node the game's messages start from
  auto& listener = root.AddChild("listener").AddComponent<CountsListener>();

  PPS::SetTimeCardCount(TimeCardSize::SMALL, 20);
  PPS::SetTimeCardCount(TimeCardSize::MEDIUM, 9);
  EXPECT_FALSE(platform.Unlocked("HAVE_MORE_THAN_30_TIME_CARDS"));
  PPS::IncreaseTimeCardCount(TimeCardSize::LARGE, 1);  // 30 in all
  EXPECT_TRUE(platform.Unlocked("HAVE_MORE_THAN_30_TIME_CARDS"));
  EXPECT_FALSE(platform.Unlocked("HAVE_MORE_THAN_60_TIME_CARDS"));
  PPS::IncreaseTimeCardCount(TimeCardSize::LARGE, 30);  // 60: the second one too
  EXPECT_TRUE(platform.Unlocked("HAVE_MORE_THAN_60_TIME_CARDS"));
  ASSERT_EQ(listener.received.size(), 4u);
  EXPECT_EQ(listener.received.back(),
            (std::map<TimeCardSize, int>{{TimeCardSize::SMALL, 20}, {TimeCardSize::MEDIUM, 9}, {TimeCardSize::LARGE, 31}}));

  PPS::GetTimeCardCount(TimeCardSize::SMALL).Modify(-1);  // spending announces nothing
  EXPECT_EQ(listener.received.size(), 4u);
}

TEST_F(Stats, UnlockingASequenceMarksItOnce) {
  const model::Sequence two = SequenceNumbered(2);
  PPS::UnlockSequence(two);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.unlocked.2", 0), 1);
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.unlocked.3"));
}

TEST_F(Stats, GameServicesCountAsOnUntilTurnedOff) {
  EXPECT_GE(PPS::gameServicesEnabled.Get(), 0);
  PPS::gameServicesEnabled.Set(-1);
  EXPECT_LT(PPS::gameServicesEnabled.Get(), 0);
}

TEST_F(Stats, BestTimesKeepTheLowest) {
  const model::Sequence four = SequenceNumbered(4);
  EXPECT_FLOAT_EQ(PPS::GetSequenceTopTime(four), 0.0f);
  EXPECT_TRUE(PPS::SaveSequenceTime(four, 12.5f));
  EXPECT_FALSE(PPS::SaveSequenceTime(four, 13.0f));
  EXPECT_TRUE(PPS::SaveSequenceTime(four, 9.0f));
  EXPECT_FLOAT_EQ(prefs.GetFloat("zirozoplayer.sequence.top.time.4", 0), 9.0f);
  EXPECT_FLOAT_EQ(PPS::GetSequenceHardTime(four), 0.0f);
  EXPECT_TRUE(PPS::SaveSequenceHardTime(four, 20.0f));
  EXPECT_FLOAT_EQ(prefs.GetFloat("zirozoplayer.sequence.hard.top.time.4", 0), 20.0f);
}

TEST_F(Stats, DeclaredOddsAndEnds) {
  PPS::SessionStartTime(4.5f);
  EXPECT_FLOAT_EQ(PPS::GetSessionStartTime(), 4.5f);
  EXPECT_EQ(PPS::GetGameStartedDailyCountDate(), "");
  PPS::IncreaseSequenceStartedBeforeCompletion();
  EXPECT_EQ(PPS::GetSequenceStartedBeforeCompletion(), 1);
  EXPECT_EQ(PPS::Increase("zirozoplayer.sequence.started.5"), 1);
  EXPECT_EQ(PPS::Increase("zirozoplayer.sequence.started.5"), 2);
}

TEST_F(Stats, QuittingIsLogged) {
  LogCapture log;
  {
    engine::Scene scene;
    scene.Root().AddComponent<PuzzlePlayerStats>();
    scene.Quit();
  }
  EXPECT_TRUE(log.Has(LogLevel::Info, "QUIT OCCURED"));
}

// Every write reaches the file at once, except the sharing and rating flags, which wait for the next save.
class StatsOnFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() / "mavrel-stats-on-file.db").string();
    Remove();
  }
  void TearDown() override { Remove(); }
  void Remove() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
  }
  std::string path;
};

TEST_F(StatsOnFile, WritesAreSavedAtOnceButSharingAndRatingWait) {
  engine::Prefs store(path);
  ASSERT_TRUE(store.IsPersistent());
  engine::Prefs::SetCurrent(&store);
  PPS::GiveLootBoxes({LootBoxType::CHEAP});
  PPS::lastReceivedDailyReward.Set(fixtures::NOON);
  PPS::SharedToFacebook();
  PPS::RatedOnStore();
  EXPECT_TRUE(PPS::HasSharedToFacebook());
  EXPECT_TRUE(PPS::HasRatedOnStore());
  {
    engine::Prefs reader(path);  // what a restart after a kill would find
    EXPECT_EQ(reader.GetInt("zirozoplayer.cheap.chest.count", 0), 1);
    EXPECT_EQ(reader.GetString("zirozoplayer.daily.reward.last.received", ""), "2024-05-01 12:00:00");
    EXPECT_FALSE(reader.HasKey("zirozoplayer.social.facebookshare"));
    EXPECT_FALSE(reader.HasKey("zirozoplayer.rated"));
  }
  store.Save();
  engine::Prefs reader(path);
  EXPECT_EQ(reader.GetInt("zirozoplayer.social.facebookshare", 0), 1);
  EXPECT_EQ(reader.GetInt("zirozoplayer.rated", 0), 1);
}
