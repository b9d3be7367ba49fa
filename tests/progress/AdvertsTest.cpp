// Rewarded adverts on the game's side: the readiness wait with its time-out, only the latest request
// answering, each result's reward and follow-up, the doubled daily reward, and the desktop service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "core/SceneHooks.h"
#include "engine/Scene.h"
#include "progress/AdsResult.h"
#include "progress/DailyRewardBehaviour.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/DesktopAdvertService.h"
#include "tests/support/CrashInjection.h"
#include "tests/support/services/FakeAdvertService.h"

using namespace mavrel;
using namespace mavrel::progress;
using services::ShowResult;
using PPS = PuzzlePlayerStats;

namespace {

class Adverts : public fixtures::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    services::AdvertService::Set(&service);
    game::SceneHooks::Set(&scenes);
    controller = &scene.Root().AddChild("Ads").AddComponent<GameAdsControllerBehaviour>();
  }
  void TearDown() override {
    services::AdvertService::Set(nullptr);
    game::SceneHooks::Set(nullptr);
  }
  void Frame() {
    scene.Frame(1.0 / 60);
    elapsed += 1.0 / 60;
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
  }
  // Requests `placement` and notes when (seconds after the request) and how it was answered.
  void Request(const std::string& placement, float wait) {
    const double at = elapsed;
    controller->RequestAd(
        placement, wait, [this, at](const std::string& p) { answers.push_back({p + " ready", elapsed - at}); },
        [this, at](const std::string& p) { answers.push_back({p + " timed out", elapsed - at}); });
  }
  struct Answer {
    std::string what;
    double after;
  };

  testsupport::FakeAdvertService service;
  class Scenes : public game::SceneHooks {
   public:
    void ChangeTo(game::SceneId s) override { calls.push_back(std::string(game::SceneIdName(s))); }
    std::vector<std::string> calls;
  } scenes;
  engine::Scene scene;
  GameAdsControllerBehaviour* controller = nullptr;
  std::vector<Answer> answers;
  double elapsed = 0;
};

}  // namespace

TEST_F(Adverts, TheServiceIsStartedWithTheGame) {
  service.initialized = false;
  Seconds(1);
  EXPECT_EQ(service.initializeCalls, 1);
  EXPECT_TRUE(service.IsInitialized());
}

// The service is asked every half second; the answer comes half a second after the ask that found
// an advert, or when the wait is over.
TEST_F(Adverts, TheWaitAsksEveryHalfSecondUntilReadyOrTimedOut) {
  service.readyFromAsk = 3;  // the ask at 1.5 s
  Request("sequenceCompleted", 5);
  Seconds(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].what, "sequenceCompleted ready");
  EXPECT_NEAR(answers[0].after, 2.0, 0.05);
  EXPECT_EQ(service.asks, 4);

  answers.clear();
  service.asks = 0;
  service.readyFromAsk = -1;
  Request("dailyReward", 4);
  Seconds(5);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].what, "dailyReward timed out");
  EXPECT_NEAR(answers[0].after, 4.0, 0.05);
  EXPECT_EQ(service.asks, 8);
}

TEST_F(Adverts, ASecondRequestCancelsTheFirst) {
  service.readyFromAsk = -1;
  Request("sequenceFailed", 5);
  Seconds(1);
  service.readyFromAsk = 0;
  service.asks = 0;
  Request("sequenceCompleted", 5);
  Seconds(6);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].what, "sequenceCompleted ready");
}

// Watched or closed early: the boxes again and both advert counts back to 0, then on; failed: no
// boxes, but on all the same; not ready: nothing at all.
TEST_F(Adverts, EachOutcomeRewardsAndGoesOnAsItShould) {
  struct Case {
    const char* what;
    std::optional<ShowResult> result;  // none: the placement is not ready
    int boxes;
    bool countsReset, wentOn;
  } cases[] = {
      {"finished", ShowResult::Finished, 2, true, true},
      {"skipped while showing", ShowResult::Skipped, 2, true, true},
      {"failed", ShowResult::Failed, 0, false, true},
      {"not ready", std::nullopt, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    PPS::adsSkipped.Set(3);
    PPS::sequencesStartedAfterLastAd.Set(5);
    service.readyFromAsk = c.result ? 0 : -1;
    service.answerAtOnce = c.result;
    int success = 0, skip = 0;
    controller->DisplayAd(std::make_shared<TimeCardMultiplierAdResult>(
                              AdType::doubleLootBoxes, [&] { ++success; }, [&] { ++skip; },
                              std::vector<LootBoxType>{LootBoxType::NORMAL, LootBoxType::CHEAP}),
                          "sequenceCompleted");
    EXPECT_EQ(PPS::normalChestCount.Get() + PPS::cheapChestCount.Get(), c.boxes);
    EXPECT_EQ(PPS::adsSkipped.Get(), c.countsReset ? 0 : 3);
    EXPECT_EQ(PPS::sequencesStartedAfterLastAd.Get(), c.countsReset ? 0 : 5);
    EXPECT_EQ(success, c.wentOn ? 1 : 0);
    EXPECT_EQ(skip, 0) << "the service never reports a refusal before showing";
  }
}

TEST_F(Adverts, ARefusalBeforeShowingCountsAgainstThePlayer) {
  int skip = 0;
  TimeCardMultiplierAdResult result(AdType::pityBox, {}, [&] { ++skip; }, {LootBoxType::CHEAP});
  result.OnAdSkipped();
  result.ExecuteSkip();
  EXPECT_EQ(PPS::adsSkipped.Get(), 2);
  EXPECT_EQ(PPS::sequencesStartedAfterLastAd.Get(), 1);
  EXPECT_EQ(PPS::cheapChestCount.Get(), 0);
  EXPECT_EQ(skip, 2);
}

// The daily reward is doubled only for an advert that was shown; one that could not be shown
// still gives the plain reward and opens it.
TEST_F(Adverts, TheDailyRewardIsDoubledOnlyAfterAShownAdvert) {
  auto& daily = scene.Root().AddChild("Daily").AddComponent<DailyRewardBehaviour>();
  struct Case {
    ShowResult result;
    int boxes;
  } cases[] = {{ShowResult::Finished, 2}, {ShowResult::Skipped, 2}, {ShowResult::Failed, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(services::ShowResultName(c.result));
    prefs.DeleteAll();
    scenes.calls.clear();
    service.answerAtOnce = c.result;
    daily.UI_ShowAdForDoubleReward();
    EXPECT_EQ(PPS::normalChestCount.Get(), c.boxes);
    EXPECT_EQ(scenes.calls, std::vector<std::string>{"LootBoxOpenScene2"});
  }
}

TEST_F(Adverts, AWatchedAdvertIsCreditedWholeOrNotAtAll) {
  testsupport::ExpectAllOrNothing(testsupport::InjectCrashes(
      [] {
        PPS::adsSkipped.Set(2);
        PPS::sequencesStartedAfterLastAd.Set(4);
      },
      [] {
        TimeCardMultiplierAdResult({}, {}, {}, {LootBoxType::EXPENSIVE, LootBoxType::EXPENSIVE}).OnAdShowFinished();
      }));
}

// The desktop form: not supported when switched off; otherwise ready once started and a panel is
// there to show it, busy while it shows, and the panel's answer is passed on.
TEST(DesktopAdverts, ShowsThroughThePanelAndIsBusyMeanwhile) {
  struct Panel : services::PromotionPresenter {
    std::function<void(ShowResult)> done;
    void Present(const std::string&, std::function<void(ShowResult)> d) override { done = std::move(d); }
  } panel;
  services::DesktopAdvertService off;
  off.supported = false;
  off.Initialize();
  EXPECT_FALSE(off.IsSupported());
  EXPECT_FALSE(off.IsReady("dailyReward"));

  services::DesktopAdvertService desk;
  EXPECT_FALSE(desk.IsReady("dailyReward")) << "not started";
  desk.Initialize();
  EXPECT_FALSE(desk.IsReady("dailyReward")) << "no panel";
  services::PromotionPresenter::Set(&panel);
  EXPECT_TRUE(desk.IsReady("dailyReward"));
  std::vector<ShowResult> results;
  desk.Show("dailyReward", [&](ShowResult r) { results.push_back(r); });
  EXPECT_FALSE(desk.IsReady("sequenceFailed")) << "one at a time";
  desk.Show("sequenceFailed", [&](ShowResult r) { results.push_back(r); });
  ASSERT_TRUE(panel.done);
  panel.done(ShowResult::Skipped);
  EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped}));
  EXPECT_TRUE(desk.IsReady("dailyReward"));
  services::PromotionPresenter::Set(nullptr);
}
