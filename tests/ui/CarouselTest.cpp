// The carousels: nearest card, glide and swipes of the sequence and mode menus.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "ui/menus/CarouselMotion.h"
#include "ui/hud/GameRootScene.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;

TEST(CarouselMotionTest, NearestCardRoundsHalvesToTheEvenCard) {
  struct Case {
    float position;
    int card;
    float x;
  } cases[] = {
      {0, 1, 0},           {400, 1, -400},      {462.5f, 1, -462.5f}, {463, 2, 462},
      {1387.5f, 3, 462.5f}, {2312.5f, 3, -462.5f}, {-462.5f, 1, 462.5f}, {-600, 0, -325},
  };
  for (const Case& c : cases) {
    CardPosition p = CarouselMotion::GetClosestCardPosition(c.position);
    EXPECT_EQ(p.sequenceNumber, c.card) << "position " << c.position;
    EXPECT_FLOAT_EQ(p.position, c.x) << "position " << c.position;
  }
}

TEST(CarouselMotionTest, GlideIsASmoothStepOfElevenHundredthsOfASecond) {
  engine::Time time;
  CarouselMotion m;
  m.clock = &time;
  m.targetSequence = 3;
  m.ResetSmoothStep();
  EXPECT_FALSE(m.targetReached);
  time.time = 0.055;  // half way: s(0.5) = 0.5
  m.MoveTowardsTarget();
  EXPECT_NEAR(m.currentPosition, 925, 0.01);
  EXPECT_FALSE(m.IsAtTargetPosition());
  time.time = 0.11;
  m.MoveTowardsTarget();
  EXPECT_EQ(m.currentPosition, 1850);
  EXPECT_TRUE(m.IsAtTargetPosition());
  // A drag across the whole width to the left moves 1.2 cards on from the chosen one.
  m.FreeMove(-1);
  EXPECT_TRUE(m.freeMoving);
  EXPECT_FLOAT_EQ(m.currentPosition, 1850 + 1.2f * 925);
}

class SequenceCarousel : public MenuScene {
 protected:
  void BeforeBuild() override {
    for (int n = 2; n <= 5; ++n) Unlock(n);
    PuzzlePlayerStats::lastPlayedSequence.Set(3);
  }
};

TEST_F(SequenceCarousel, OpensOnTheLastPlayedSequenceWithItsNeighbours) {
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 3);
  EXPECT_EQ(Card("CenterCard").sequenceNumber, 3);
  EXPECT_EQ(Card("LeftCard").sequenceNumber, 2);
  EXPECT_EQ(Card("RightCard").sequenceNumber, 4);
  EXPECT_EQ(Card("LeftCard").node().transform().localPosition.x, -925);
  EXPECT_EQ(Card("RightCard").node().transform().localPosition.x, 925);
}

TEST_F(SequenceCarousel, SwipesLongerThanTheThresholdMoveExactlyOneCard) {
  struct Case {
    float swipe;
    int target;
  } cases[] = {{0.1f, 3}, {0.21f, 3}, {-0.21f, 3}, {0.3f, 2}, {-0.3f, 4}, {-0.9f, 4}, {0.9f, 2}};
  Show<LevelSelectScene>();
  for (const Case& c : cases) {
    SequenceSelection::SetSelectedSequence(3);
    Swipe(c.swipe);
    EXPECT_EQ(SequenceSelection::Motion().targetSequence, c.target) << "swipe " << c.swipe;
    Seconds(0.2f);
    EXPECT_EQ(SequenceSelection::Motion().currentPosition, 925.0f * (c.target - 1)) << "swipe " << c.swipe;
    EXPECT_EQ(Centre().sequenceNumber, c.target) << "the centre card is re-labelled";
    EXPECT_EQ(Centre().node().transform().localPosition.x, 0) << "the carousel snaps onto the card";
  }
}

TEST_F(SequenceCarousel, SwipesPastTheEndsBounceBack) {
  Show<LevelSelectScene>();
  SequenceSelection::SetSelectedSequence(1);
  Swipe(0.5f);
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 1);
  EXPECT_EQ(Card("LeftCard").cg->alpha, 0) << "nothing stands left of sequence 1";
  EXPECT_FALSE(Card("LeftCard").cg->interactable);
  SequenceSelection::SetSelectedSequence(5);
  Swipe(-0.5f);
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 5);
  Seconds(0.2f);
  EXPECT_EQ(SequenceSelection::Motion().currentPosition, 4 * 925.0f);
  EXPECT_EQ(Card("RightCard").cg->alpha, 0);
}

TEST_F(SequenceCarousel, TheCardsFollowTheFingerAndAReleaseOverAButtonIsNoTap) {
  Show<LevelSelectScene>();
  engine::Button& play = ButtonOf(Centre().node(), "PlayButton");
  engine::Vec2 at = play.CanvasRect().Center();
  auto& in = scene->input();
  engine::Touch t;
  t.fingerId = 1;
  t.position = at;
  in.touches = {t};
  Frames(1);
  t.phase = engine::TouchPhase::Moved;
  t.position = {at.x - 0.1f * 1080, at.y};
  in.touches = {t};
  Frames(1);
  EXPECT_TRUE(SequenceSelection::Motion().freeMoving);
  EXPECT_FLOAT_EQ(SequenceSelection::Motion().currentPosition, 2 * 925 + 925 * 0.1f * 1.2f);
  EXPECT_FALSE(play.interactable) << "play buttons are inert while the finger drags";
  t.phase = engine::TouchPhase::Moved;
  t.position = at;  // back over the button
  in.touches = {t};
  Frames(1);
  t.phase = engine::TouchPhase::Ended;
  in.touches = {t};
  Frames(1);
  in.touches.clear();
  Frames(2);
  EXPECT_TRUE(play.interactable);
  Seconds(0.3f);
  EXPECT_EQ(Centre()._difficultySelectGroup->alpha, 0) << "the swipe did not turn the card";
}

TEST_F(SequenceCarousel, FrameRateIsLowAtRestAndHighWhileMoving) {
  Show<LevelSelectScene>();
  Seconds(0.3f);
  EXPECT_EQ(engine::FrameRate::Target(), 45);
  SequenceSelection::FreeMove(-0.1f);
  Frames(1);
  EXPECT_EQ(engine::FrameRate::Target(), 60);
}

TEST_F(SequenceCarousel, AHiddenMenuIsFrozenAndIgnoresSwipes) {
  Show<LevelSelectScene>();
  Show<ModeSelectScene>();
  EXPECT_TRUE(SequenceSelection::Motion().frozen);
  Swipe(-0.5f);
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 3);
}

class ModeCarousel : public MenuScene {};

TEST_F(ModeCarousel, LongSwipesStepBetweenTheModeCards) {
  Show<ModeSelectScene>();
  Node& sequences = *modeNode->FindDeep("SequenceModeCard");
  Node& moves = *modeNode->FindDeep("MoveModeCard");
  Node& practice = *modeNode->FindDeep("PracticeModeCard");
  Node& daily = *modeNode->FindDeep("DailyModeCard");
  EXPECT_EQ(sequences.transform().localPosition.x, 0);
  EXPECT_EQ(moves.transform().localPosition.x, 925);
  EXPECT_EQ(practice.transform().localPosition.x, 3 * 925);
  Swipe(-0.5f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 2);
  Seconds(0.2f);
  EXPECT_EQ(moves.transform().localPosition.x, 0);
  EXPECT_EQ(sequences.transform().localPosition.x, -925);
  Swipe(-0.5f);
  Seconds(0.2f);
  Swipe(-0.5f);
  Seconds(0.2f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 4);
  EXPECT_EQ(practice.transform().localPosition.x, 0);
  Swipe(-0.5f);
  Seconds(0.2f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 5);
  EXPECT_EQ(daily.transform().localPosition.x, 0);
  Swipe(-0.5f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 5) << "no card beyond the last";
  Swipe(0.15f);
  Seconds(0.2f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 5);
  EXPECT_EQ(daily.transform().localPosition.x, 0) << "a short drag glides back";
}

TEST_F(ModeCarousel, TheSequenceCardLeadsToTheSequenceMenuAndTheCarouselKeepsItsCard) {
  Show<ModeSelectScene>();
  Tap(ButtonOf(*modeNode->FindDeep("SequenceModeCard"), "PlayButton"));
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelSelectScene>());
  EXPECT_TRUE(ModeSelection::Motion().frozen);
  Seconds(0.5f);
  HistoryApi::ChangeTo<ModeSelectScene>();
  Seconds(0.5f);
  EXPECT_EQ(ModeSelection::Motion().targetSequence, 1);
  EXPECT_FALSE(ModeSelection::Motion().frozen);
}

TEST_F(ModeCarousel, TheMenuGradientIsOffWhileTheBoardShows) {
  auto& gradient = *controllerNode->FindDeep("MenuBackground")->GetComponent<engine::Canvas>();
  Show<ModeSelectScene>();
  EXPECT_TRUE(gradient.Enabled());
  HistoryApi::RootChangeTo<GameRootScene>();
  Frames(1);
  EXPECT_FALSE(gradient.Enabled());
  Show<LevelSelectScene>();
  EXPECT_TRUE(gradient.Enabled());
}
