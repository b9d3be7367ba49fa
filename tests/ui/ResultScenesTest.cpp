// The level-completed scene's score panel and the level-failed scene: boxes shown and credited,
// cool-downs, and where each button leads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/game/StubGameMode.h"
#include "MenuTestSupport.h"
#include "game/GameMode.h"
#include "model/SequenceCompletion.h"
#include "progress/CoolDown.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/results/ScorePanel.h"
#include "core/SequenceMessages.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using progress::LootBoxType;

namespace {


// A stand-in for the loot-box opening scene of a later version of the game.
class LootBoxOpenScene2 : public TorvanePanel<LootBoxOpenScene2> {};

class Results : public MenuScene {
 protected:
  std::shared_ptr<testsupport::StubGameMode> Play(int sequence, game::GameModeType type = game::GameModeType::NORMAL) {
    auto mode = std::make_shared<testsupport::StubGameMode>(type, model::SequenceLoader::FindSequence(sequence));
    mode->startAnnounces = false;
    controller->StartMode(mode);
    return mode;
  }
  void Complete(int sequence, std::vector<LootBoxType> boxes) {
    EndGame(sequence, std::move(boxes));
    Seconds(0.5f);
  }
  ScorePanel& Panel() { return ScorePanel::Instance(); }
  static float ScaleOf(engine::Component* c) { return c->node().transform().localScale.x; }
  static const BoxSprites& Sprites(LootBoxType t) { return GUIResourcesContainer::Instance().GetBoxSprites(t); }
  static int Stock(LootBoxType t) { return PuzzlePlayerStats::GetLootBoxCount(t)->Get(); }
  LevelFailedScene& Failed() { return LevelFailedScene::Instance(); }
};

}  // namespace

TEST_F(Results, TheBestBoxStandsInTheMiddleWithItsCount) {
  struct Slot {
    LootBoxType type;  // NONE: hidden
    const char* count; // "": no badge
  };
  struct Case {
    std::vector<LootBoxType> boxes;
    Slot centre, right, left;
  } cases[] = {
      {{LootBoxType::EXPENSIVE, LootBoxType::EXPENSIVE, LootBoxType::CHEAP},
       {LootBoxType::EXPENSIVE, "2"}, {LootBoxType::CHEAP, "1"}, {LootBoxType::NONE, ""}},
      {{LootBoxType::NORMAL, LootBoxType::CHEAP, LootBoxType::CHEAP, LootBoxType::CHEAP},
       {LootBoxType::NORMAL, "1"}, {LootBoxType::CHEAP, "3"}, {LootBoxType::NONE, ""}},
      {{LootBoxType::EXPENSIVE, LootBoxType::NORMAL, LootBoxType::NORMAL, LootBoxType::CHEAP},
       {LootBoxType::EXPENSIVE, "1"}, {LootBoxType::NORMAL, "2"}, {LootBoxType::CHEAP, "1"}},
  };
  Play(3);
  for (const Case& c : cases) {
    prefs.DeleteAll();  // every case with its cool-down over
    Complete(3, c.boxes);
    ScorePanel& p = Panel();
    auto check = [&](const char* where, const Slot& s, engine::UiImage* lid, engine::UiImage* bottom,
                     engine::UiImage* badge, engine::UiText* text) {
      if (s.type == LootBoxType::NONE) {
        EXPECT_EQ(ScaleOf(lid), 0) << where;
        EXPECT_EQ(ScaleOf(badge), 0) << where;
        return;
      }
      EXPECT_EQ(ScaleOf(lid), 1) << where;
      EXPECT_EQ(ScaleOf(bottom), 1) << where;
      EXPECT_EQ(lid->sprite, Sprites(s.type).lid) << where;
      EXPECT_EQ(bottom->sprite, Sprites(s.type).bottom) << where;
      EXPECT_EQ(ScaleOf(badge), std::string(s.count).empty() ? 0 : 1) << where;
      if (*s.count) {
        EXPECT_EQ(text->text, s.count) << where;
      }
    };
    check("centre", c.centre, p.centerBoxLid3, p.centerBoxBottom3, p.centerCount, p.centerCountText);
    check("right", c.right, p.rightBoxLid2, p.rightBoxBottom2, p.rightCount, p.rightCountText);
    check("left", c.left, p.leftBoxLid1, p.leftBoxBottom1, p.leftCount, p.leftCountText);
    EXPECT_EQ(ScaleOf(p.claimReward), 1);
    EXPECT_EQ(ScaleOf(p.backToMenu), 0);
    EXPECT_FLOAT_EQ(p.centerShadow->node().transform().localScale.x, 0.85f);
  }
}

// The game credits what it earned when it ends (at the solving move): the panel only shows it.
TEST_F(Results, ThePanelShowsTheBoxesTheGameCreditedAndCreditsNothingItself) {
  Play(3);
  model::SequenceCompletion completion(model::SequenceLoader::FindSequence(3),
                                       {LootBoxType::NORMAL, LootBoxType::CHEAP, LootBoxType::CHEAP});
  controller->Broadcast<game::SequenceCompletedMessage>(completion);
  Seconds(0.5f);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelCompletedScene>());
  EXPECT_EQ(Panel().centerBoxLid3->sprite, Sprites(LootBoxType::NORMAL).lid);
  EXPECT_EQ(Panel().rightCountText->text, "2");
  EXPECT_EQ(Stock(LootBoxType::NORMAL), 0);
  EXPECT_EQ(Stock(LootBoxType::CHEAP), 0);
  EXPECT_FALSE(prefs.HasKey(PuzzlePlayerStats::sequenceRewardCoolDown.KeyFor(3))) << "no cool-down started here";
  EXPECT_TRUE(Panel().startBurst->node().ActiveSelf());
  EXPECT_TRUE(completedNode->FindDeep("LootBoxGlitter")->ActiveSelf());
}

// A game that earned nothing (a short survival run, a challenge out of moves early) has nothing to
// claim: no box, no claim or double button, only the way back to its menu.
TEST_F(Results, NothingEarnedShowsNoBoxAndOnlyTheWayBack) {
  struct Case {
    game::GameModeType type;
    std::vector<LootBoxType> boxes;
    SceneClass back;
  };
  const Case cases[] = {
      {game::GameModeType::SURVIVAL, {}, SceneClassOf<ModeSelectScene>()},
      {game::GameModeType::TWENTYMOVE, {}, SceneClassOf<MoveChallengeSelectScene>()},
      {game::GameModeType::FIFTYMOVE, {LootBoxType::NONE}, SceneClassOf<MoveChallengeSelectScene>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::GameModeTypeName(c.type)));
    Play(3, c.type);
    Complete(3, c.boxes);
    ScorePanel& p = Panel();
    p.OnAdReady(ScorePanel::AD_PLACEMENT);  // an advert ready changes nothing: there is nothing to double
    Seconds(0.2f);
    for (engine::UiImage* lid : {p.centerBoxLid3, p.rightBoxLid2, p.leftBoxLid1}) EXPECT_EQ(ScaleOf(lid), 0);
    EXPECT_TRUE(p.nothingEarnedCaption->ActiveSelf());
    EXPECT_EQ(ScaleOf(p.claimReward), 0);
    EXPECT_FALSE(p.claimReward->interactable);
    EXPECT_FALSE(p.doubleButton->node().ActiveSelf());
    EXPECT_EQ(ScaleOf(p.backToMenu), 1);
    EXPECT_FALSE(p.startBurst->node().ActiveSelf());
    EXPECT_FALSE(completedNode->FindDeep("LootBoxGlitter")->ActiveSelf());
    Seconds(1);
    Tap(*p.backToMenu);
    EXPECT_EQ(Scenes::LastShownScene(), c.back);
    Seconds(0.5f);
  }
}

TEST_F(Results, WhileTheRewardCoolsDownAFadedBoxWithTheTimeLeftAndOnlyTheMenuButton) {
  const engine::DateTime end = NOW.AddSeconds(2 * 3600 + 30 * 60);
  SetCoolDownEnd(3, false, end);
  Play(3);
  Complete(3, {LootBoxType::CHEAP});
  ScorePanel& p = Panel();
  EXPECT_EQ(p.centerBoxLid3->color, GUIResourcesContainer::transparentColor);
  EXPECT_EQ(p.centerBoxBottom3->sprite, Sprites(LootBoxType::CHEAP).bottom);
  EXPECT_EQ(p.coolDownText->text, "02:30");
  EXPECT_EQ(ScaleOf(p.claimReward), 0);
  EXPECT_FALSE(p.claimReward->interactable);
  EXPECT_EQ(ScaleOf(p.backToMenu), 1);
  EXPECT_FALSE(p.doubleButton->node().ActiveSelf());
  EXPECT_FALSE(p.startBurst->node().ActiveSelf());
  EXPECT_FALSE(completedNode->FindDeep("LootBoxGlitter")->ActiveSelf()) << "a cooling reward does not sparkle";
  EXPECT_EQ(Stock(LootBoxType::CHEAP), 1) << "still credited";
  EXPECT_EQ(progress::CoolDown::GetCoolDownEnd(*model::SequenceLoader::FindSequence(3), false), end)
      << "the running cool-down is not restarted";

  Stand();
  Tap(*p.backToMenu);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelSelectScene>());
  EXPECT_TRUE(HistoryApi::History().empty());
}

TEST_F(Results, AMoveChallengeShowsItsBoxesEvenDuringACoolDown) {
  SetCoolDownEnd(3, false, NOW.AddSeconds(3600));
  Play(3, game::GameModeType::TWENTYMOVE);
  Complete(3, {LootBoxType::NORMAL});
  EXPECT_EQ(Panel().centerBoxLid3->color, GUIResourcesContainer::visibleColor);
  EXPECT_EQ(Panel().centerBoxLid3->sprite, Sprites(LootBoxType::NORMAL).lid);
  EXPECT_EQ(ScaleOf(Panel().claimReward), 1);
}

TEST_F(Results, ClaimLeadsToTheOpeningSceneOrElseToTheSequenceMenu) {
  Play(3);
  Complete(3, {LootBoxType::NORMAL});
  Stand();
  Tap(*Panel().claimReward);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelSelectScene>()) << "no opening scene in this game";
  EXPECT_TRUE(Panel().lootToBeReceived.empty());
  Seconds(0.5f);

  Node& n = controllerNode->AddChild("LootBoxOpenScene2");
  n.AddComponent<engine::Canvas>();
  auto& group = n.AddComponent<engine::OpacityGroup>();
  n.AddComponent<LootBoxOpenScene2>().canvasGroup = &group;
  Frames(1);
  prefs.DeleteAll();  // the first completion's cool-down is over
  Complete(3, {LootBoxType::NORMAL});
  Stand();
  Tap(*Panel().claimReward);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LootBoxOpenScene2>());
  EXPECT_TRUE(HistoryApi::History().empty());
}

TEST_F(Results, FailedSceneRestartsTheSequenceOrReturnsToItsCard) {
  Unlock(4);
  auto mode = Play(4);
  controller->Broadcast<game::SequenceFailedMessage>(*model::SequenceLoader::FindSequence(4));
  Seconds(0.5f);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelFailedScene>());
  Stand();
  Tap(ButtonOf(*failedNode, "RestartButton"));
  EXPECT_EQ(mode->restarts, 1);

  Show<LevelFailedScene>();
  Stand();
  Tap(ButtonOf(*failedNode, "MenuButton"));
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelSelectScene>());
  EXPECT_TRUE(HistoryApi::History().empty());
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 4) << "the menu opens on the failed sequence";
  Seconds(0.5f);
  EXPECT_EQ(Centre().sequenceNumber, 4);
}

TEST_F(Results, AFailedSequenceDuringItsCoolDownShowsTheTimeLeftAndNoAdvert) {
  SetCoolDownEnd(4, false, NOW.AddSeconds(45 * 60));
  Play(4);
  Show<LevelFailedScene>();
  LevelFailedScene& f = Failed();
  EXPECT_EQ(f.coolDownText->text, "00:45");
  EXPECT_EQ(f.boxLid->color, GUIResourcesContainer::transparentColor);
  EXPECT_EQ(f.boxLid->sprite, Sprites(LootBoxType::CHEAP).lid);
  EXPECT_EQ(f.rewardAnimation->CurrentState(), LevelFailedScene::REWARD_PLAY_STATE);
  EXPECT_FALSE(f.adButton->node().ActiveSelf());

  prefs.DeleteAll();
  Show<LevelCompletedScene>();
  Show<LevelFailedScene>();
  EXPECT_EQ(f.coolDownText->text, "");
  EXPECT_EQ(f.rewardAnimation->CurrentState(), LevelFailedScene::REWARD_REST_STATE);
  EXPECT_EQ(f.boxLid->color, GUIResourcesContainer::transparentColor) << "faded until an advert is ready";
  f.OnAdReady(LevelFailedScene::AD_PLACEMENT);
  EXPECT_EQ(f.boxLid->color, GUIResourcesContainer::visibleColor);
  EXPECT_TRUE(f.adButton->node().ActiveSelf());
  EXPECT_TRUE(f.lootBoxGlitter->IsPlaying());
}
