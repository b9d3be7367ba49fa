// The reward screens with the desktop advert service: the result scenes' advert buttons and the
// promotion panel that stands in for an advert, the daily-reward scene with its day label, chest
// and buttons, and the splash's road through it.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "audio/LanguageSettings.h"
#include "engine/Platform.h"
#include "model/SequenceCompletion.h"
#include "progress/DailyRewardBehaviour.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "services/DesktopAdvertService.h"
#include "services/FacebookController.h"
#include "tests/support/game/StubGameMode.h"
#include "ui/loot/DailyRewardScene.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/menus/HelpTextController.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/loot/LootBoxOpenScene2.h"
#include "ui/overlays/PromotionPanel.h"
#include "ui/results/ScorePanel.h"
#include "ui/menus/StartSplashScene.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using progress::LootBoxType;

namespace {

class Rewards : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    services::AdvertService::Set(&adverts);
    controllerNode->AddComponent<progress::GameAdsControllerBehaviour>();
    controllerNode->AddComponent<progress::DailyRewardBehaviour>();
    Node& canvas = *controllerNode->Find("Canvas");
    BuildLootBoxOpenScene(canvas);
    BuildDailyRewardScene(canvas);
    BuildPromotionPanel(*controllerNode);
    Frames(1);
  }
  void TearDown() override {
    MenuScene::TearDown();
    services::AdvertService::Set(nullptr);
    audio::LanguageSettings::SetRunOverride(std::nullopt);
  }
  void Play(int sequence) {
    auto mode = std::make_shared<testsupport::StubGameMode>(game::GameModeType::NORMAL,
                                                            model::SequenceLoader::FindSequence(sequence));
    mode->startAnnounces = false;
    controller->StartMode(mode);
  }
  void Complete(int sequence, std::vector<LootBoxType> boxes) { EndGame(sequence, std::move(boxes)); }
  PromotionPanel& Promotion() { return *controllerNode->FindDeep("Promotion")->GetComponent<PromotionPanel>(); }
  std::string Shown() const { return Scenes::LastShownScene().Name(); }
  static int Stock(LootBoxType t) { return PuzzlePlayerStats::GetLootBoxCount(t)->Get(); }
  engine::Button* Find(Node& under, const char* name) {
    Node* n = under.FindDeep(name);
    return n ? n->GetComponent<engine::Button>() : nullptr;
  }
  DailyRewardScene& Daily() { return DailyRewardScene::Instance(); }
  // Runs the opening scene until every box is open (at most 12 s); whether they all were.
  bool OpenEveryBox() {
    for (int i = 0; i < 60 * 12; ++i) {
      if (LootBoxContentController::Instance().AllOpened()) return true;
      Frames(1);
    }
    return false;
  }
  Node& DailyNode() { return DailyRewardScene::Instance().node(); }

  services::DesktopAdvertService adverts;
};

}  // namespace

// The completed scene offers the advert half a second after it shows; watched to its end (or
// skipped after its first seconds) it credits the same boxes again, then the boxes are opened.
TEST_F(Rewards, ADoubleAdvertCreditsTheBoxesAgainBeforeTheyAreOpened) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    prefs.DeleteAll();
    Unlock(2);
    Play(2);
    Complete(2, {LootBoxType::NORMAL, LootBoxType::CHEAP});
    Seconds(0.3f);
    ScorePanel& panel = ScorePanel::Instance();
    EXPECT_FALSE(panel.doubleButton->node().ActiveSelf()) << "not before the advert is ready";
    Seconds(0.5f);
    ASSERT_TRUE(panel.doubleButton->node().ActiveSelf());
    Stand();
    Tap(*panel.doubleButton);
    ASSERT_TRUE(Promotion().Showing());
    if (!skip) {  // the first promotion: a picture of the first sequence not reached
      EXPECT_EQ(Promotion().ShownSequence(), 3);
      EXPECT_EQ(Promotion().pictureCaption->text, "COMING UP IN SEQUENCE 3");
    }
    Tap(*panel.claimReward);
    EXPECT_EQ(Shown(), "LevelCompletedScene") << "the panel shields the scene under it";
    if (skip) {
      EXPECT_FALSE(Promotion().skipButton->node().ActiveInHierarchy()) << "not at once";
      Seconds(2.1f);
      Tap(*Promotion().skipButton);
    } else {
      Seconds(5.1f);
    }
    EXPECT_FALSE(Promotion().Showing());
    EXPECT_EQ(Stock(LootBoxType::NORMAL), 2);
    EXPECT_EQ(Stock(LootBoxType::CHEAP), 2);
    EXPECT_TRUE(panel.lootToBeReceived.empty()) << "nothing left to claim twice";
    EXPECT_EQ(Shown(), "LootBoxOpenScene2");
  }
}

TEST_F(Rewards, WithoutAdvertsOrWhileTheRewardCoolsDownNoDoubleIsOffered) {
  struct Case {
    const char* what;
    bool supported, coolingDown;
  } cases[] = {{"adverts switched off", false, false}, {"reward cooling down", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    adverts.supported = c.supported;
    if (c.coolingDown) SetCoolDownEnd(2, false, NOW.AddSeconds(3600));
    engine::LogCapture log;
    Play(2);
    Complete(2, {LootBoxType::NORMAL});
    Seconds(6);
    EXPECT_FALSE(ScorePanel::Instance().doubleButton->node().ActiveSelf());
    EXPECT_EQ(log.Has(engine::LogLevel::Info, "Ad timed out"), !c.supported);
    Show<ModeSelectScene>();
  }
}

// After a failure with the reward over, the consolation box is offered with the advert: the box
// lights up, and after the panel the player opens one wood box.
TEST_F(Rewards, TheConsolationBoxComesAfterThePromotion) {
  Play(2);
  Show<LevelFailedScene>();
  LevelFailedScene& failed = LevelFailedScene::Instance();
  Seconds(0.3f);
  ASSERT_TRUE(failed.adButton->node().ActiveSelf());
  EXPECT_EQ(failed.boxLid->color, GUIResourcesContainer::visibleColor);
  Stand();
  Tap(*failed.adButton);
  Seconds(5.1f);
  EXPECT_EQ(Shown(), "LootBoxOpenScene2");
  Seconds(0.5f);
  EXPECT_EQ(Stock(LootBoxType::CHEAP), 0) << "opened at once";
  EXPECT_EQ(PuzzlePlayerStats::cheapChestCount.GetTotal(), 1);
}

// Every other promotion shows a sequence the player has not reached; the others a tip, in turn;
// with every sequence reached, only tips.
TEST_F(Rewards, APromotionShowsASequenceAheadOrATip) {
  PromotionPanel& p = Promotion();
  auto show = [&] {
    p.Present("sequenceFailed", [](services::ShowResult) {});
    Seconds(5.1f);
  };
  show();
  EXPECT_EQ(p.ShownSequence(), 2);
  show();
  EXPECT_EQ(p.ShownSequence(), 0);
  EXPECT_EQ(p.tipLines[0]->text, "SPEND A TIME CARD");
  EXPECT_EQ(p.tipLines[1]->text, "WHEN THE CLOCK RUNS LOW");
  for (int n = 2; n <= 5; ++n) Unlock(n);
  show();
  EXPECT_EQ(p.ShownSequence(), 0) << "no sequence is ahead";
  EXPECT_EQ(p.tipLines[0]->text, "COME BACK EVERY DAY");
}

// Day 3 of a streak in German: "3. TAG" in a box 430 wide, and only the third day's chest.
TEST_F(Rewards, TheDayLabelAndChestFollowTheStreakInThePlayersLanguage) {
  struct Case {
    const char* lang;
    int day;
    const char* label;
    float width;
    int chest;
  } cases[] = {
      {"de", 3, "3. TAG", 430, 2}, {"fr", 2, "2ÈME JOUR", 480, 1}, {"fi", 7, "7. PÄIVÄ", 520, 6},
      {"es", 4, "CUARTO DÍA", 470, 3}, {"xx", 5, "FIFTH DAY", 430, 4},  // a language the game does not speak
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    audio::LanguageSettings::SetRunOverride(audio::LanguageSettings::FromCode(c.lang));
    prefs.DeleteAll();
    PuzzlePlayerStats::dailyRewardStreakStarted.Set(NOW.AddSeconds(-(c.day - 1) * 24 * 3600 - 600));
    PuzzlePlayerStats::lastReceivedDailyReward.Set(NOW.AddSeconds(-24 * 3600 - 600));
    ASSERT_EQ(progress::DailyRewardBehaviour::Instance().GetDailyStreak(), c.day);
    Show<DailyRewardScene>();
    Node& dayBox = *Daily().dayBox;
    EXPECT_EQ(dayBox.GetComponentInChildren<engine::UiText>()->text, c.label);
    EXPECT_FLOAT_EQ(dayBox.GetComponent<engine::UiImage>()->size.x, c.width);
    EXPECT_FLOAT_EQ(dayBox.GetComponent<engine::UiImage>()->size.y, 108);
    ASSERT_EQ(Daily().chests.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Daily().chests[i]->ActiveSelf(), i == c.chest) << "chest " << i;
  }
}

// Each day's chest shows the boxes that day gives, of their kind (days 1 to 3 silver, 4 to 7 gold;
// one, one, two, one, two, two, two), and the last day of the streak has a picture of its own.
TEST_F(Rewards, EachDaysChestShowsTheBoxesThatDayGives) {
  const auto& silver = GUIResourcesContainer::Instance().GetBoxSprites(LootBoxType::NORMAL).lid;
  const auto& gold = GUIResourcesContainer::Instance().GetBoxSprites(LootBoxType::EXPENSIVE).lid;
  ASSERT_EQ(Daily().chests.size(), 7u);
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    const progress::DailyRewardBehaviour::Boxes given = progress::DailyRewardBehaviour::RewardOf(day, false);
    int silverLids = 0, goldLids = 0, otherLids = 0;
    std::vector<engine::UiImage*> images;
    Daily().chests[static_cast<size_t>(day - 1)]->GetComponentsInChildren(images);
    for (engine::UiImage* image : images) {
      if (image->node().Name() != "Lid") continue;
      if (image->sprite == silver) ++silverLids;
      else if (image->sprite == gold) ++goldLids;
      else ++otherLids;
    }
    EXPECT_EQ(silverLids, given.normal);
    EXPECT_EQ(goldLids, given.expensive);
    EXPECT_EQ(otherLids, 0);
    EXPECT_EQ(Daily().chests[static_cast<size_t>(day - 1)]->FindDeep("Crown") != nullptr, day == 7);
  }
}

// The splash leads to the daily reward when one is due; taken plainly it is opened and the player
// lands on the mode menu; doubled after the panel, twice the boxes. Not due: straight to the menu.
TEST_F(Rewards, TheDailyRewardComesAfterTheSplashAndIsOpened) {
  struct Case {
    const char* what;
    bool due, doubled;
    int boxes;
  } cases[] = {{"taken plainly", true, false, 1}, {"doubled", true, true, 2}, {"not due", false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prefs.DeleteAll();
    if (!c.due) PuzzlePlayerStats::lastReceivedDailyReward.Set(NOW.AddSeconds(-3600));
    HistoryApi::RootChangeTo<StartSplashScene>();
    Seconds(0.2f);
    TouchToContinue continueOn;
    continueOn.ShowLevelSelect();
    Seconds(0.4f);
    if (!c.due) {
      EXPECT_EQ(Shown(), "ModeSelectScene");
      continue;
    }
    ASSERT_EQ(Shown(), "DailyRewardScene");
    Seconds(0.5f);
    engine::Button& doubleButton = *Find(DailyNode(), "DoubleButton");
    EXPECT_TRUE(doubleButton.interactable) << "the advert is ready";
    if (c.doubled) {
      Tap(doubleButton);
      Seconds(5.1f);
    } else {
      Tap(*Find(DailyNode(), "TakeButton"));
    }
    EXPECT_EQ(PuzzlePlayerStats::normalChestCount.GetTotal(), c.boxes);
    EXPECT_EQ(Shown(), "LootBoxOpenScene2");
    ASSERT_TRUE(OpenEveryBox());
    Seconds(0.6f);
    Tap(*LootBoxContentController::Instance().screen);
    EXPECT_EQ(Shown(), "ModeSelectScene") << "the opening returns to the mode menu";
    EXPECT_FALSE(progress::DailyRewardBehaviour::Instance().ShouldGiveDailyReward()) << "one a day";
  }
}

// The gold box of a share is opened over the menu whose help area offered it, and the opening
// returns to that menu whatever was played before (it went to the played mode's menu).
TEST_F(Rewards, TheBoxOfAShareReturnsToTheMenuItWasOpenedFrom) {
  struct Case {
    const char* menu;
    game::GameModeType played;
  } cases[] = {
      {"ModeSelectScene", game::GameModeType::NONE},         {"ModeSelectScene", game::GameModeType::NORMAL},
      {"ModeSelectScene", game::GameModeType::TWENTYMOVE},   {"LevelSelectScene", game::GameModeType::TWENTYMOVE},
      {"MoveChallengeSelectScene", game::GameModeType::NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " after " + std::string(game::GameModeTypeName(c.played)));
    prefs.DeleteAll();
    if (c.played != game::GameModeType::NONE) {
      auto mode = std::make_shared<testsupport::StubGameMode>(c.played, model::SequenceLoader::FindSequence(2));
      mode->startAnnounces = false;
      controller->StartMode(mode);
    }
    HistoryApi::RootChangeTo<ModeSelectScene>();
    Node* menu = modeNode;
    if (std::string(c.menu) == "LevelSelectScene") HistoryApi::ChangeTo<LevelSelectScene>(), menu = levelNode;
    if (std::string(c.menu) == "MoveChallengeSelectScene") HistoryApi::ChangeTo<MoveChallengeSelectScene>(), menu = challengeNode;
    Seconds(0.5f);
    ASSERT_EQ(Shown(), c.menu);
    services::ShareResult shared;
    shared.postId = "mavrel-2024-05-01.png";
    menu->FindDeep("HelpArea")->GetComponent<HelpTextController>()->HandleResult(shared);
    Seconds(HelpTextController::NOTICE_SECONDS + 0.5f);
    ASSERT_EQ(Shown(), "LootBoxOpenScene2");
    ASSERT_TRUE(OpenEveryBox());
    Seconds(0.6f);
    Tap(*LootBoxContentController::Instance().screen);
    EXPECT_EQ(Shown(), c.menu);
  }
}

TEST_F(Rewards, WithNoAdvertWithinFourSecondsOnlyThePlainRewardRemains) {
  services::DesktopAdvertService idle;  // started, but with no panel to show a promotion
  idle.Initialize();
  services::PromotionPresenter* panel = services::PromotionPresenter::Current();
  services::PromotionPresenter::Set(nullptr);
  services::AdvertService::Set(&idle);
  engine::LogCapture log;
  Show<DailyRewardScene>();
  Seconds(4.5f);
  EXPECT_FALSE(Find(DailyNode(), "DoubleButton")->interactable);
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Ad timed out"));
  EXPECT_TRUE(Find(DailyNode(), "TakeButton")->interactable);
  services::PromotionPresenter::Set(panel);
}
