// The time cards on screen: the menus' counters, and the in-game buttons that spend a card on the
// running clock, pressed through the real input path.
#include <gtest/gtest.h>

#include <memory>

#include "MenuTestSupport.h"
#include "tests/support/services/PlatformRecorder.h"
#include "game/NormalGameMode.h"
#include "game/TimeCounter.h"
#include "progress/TimeCards.h"
#include "tests/support/game/StubGameMode.h"
#include "ui/hud/TimeBonusPopup.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using progress::TimeCardSize;

namespace {

class TimeCards : public MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    achievements.Start();
    Node& hud = controllerNode->AddChild("GameHud");
    hud.AddComponent<engine::Canvas>();
    buttons = &BuildTimeCardButtons(hud, {540, 380});
    counter = &controllerNode->AddComponent<game::TimeCounter>();
    Frames(1);
  }
  void TearDown() override { MenuScene::TearDown(); }
  static void Own(TimeCardSize size, int n) { PuzzlePlayerStats::GetTimeCardCount(size).Set(n); }
  GameTimeCardController& Button(TimeCardSize size) { return *buttons->Button(size); }
  void Play(game::GameModeType type) {
    auto mode = std::make_shared<testsupport::StubGameMode>(type, model::SequenceLoader::FindSequence(1));
    controller->StartMode(mode);
  }
  MenuTimeCardsController& MenuCards() { return *ModeSelectScene::Instance().timeCardsController; }

  testsupport::PlatformRecorder achievements;
  TimeCardButtonsController* buttons = nullptr;
  game::TimeCounter* counter = nullptr;
};

}  // namespace

// A size the player holds none of: the number at alpha 0 and the card dimmed; one won shows 1.
TEST_F(TimeCards, AMenuCounterDimsAnEmptySizeAndCountsUp) {
  Own(TimeCardSize::SMALL, 0);
  Own(TimeCardSize::MEDIUM, 4);
  Show<ModeSelectScene>();
  MenuTimeCardController& small = *MenuCards().smallTimeCards;
  MenuTimeCardController& medium = *MenuCards().mediumTimeCards;
  EXPECT_EQ(small.cardCountText->text, "0");
  EXPECT_EQ(small.cardCountText->color.a, 0);
  EXPECT_EQ(small.amountContainer->color.a, 0);
  EXPECT_FLOAT_EQ(small.container->color.a, 0.2f);
  EXPECT_EQ(medium.cardCountText->text, "4");
  EXPECT_FLOAT_EQ(medium.container->color.a, 1);
  small.Increase();
  EXPECT_EQ(small.cardCountText->text, "1");
  EXPECT_EQ(small.cardCountText->color.a, 1);
  EXPECT_FLOAT_EQ(small.container->color.a, 1);
  EXPECT_EQ(PuzzlePlayerStats::GetTimeCardCount(TimeCardSize::SMALL).Get(), 0) << "only the display counts up";

  Own(TimeCardSize::SMALL, 7);
  Show<LevelSelectScene>();
  EXPECT_EQ(LevelSelectScene::Instance().timeCardsController->smallTimeCards->cardCountText->text, "7")
      << "refreshed before the menu shows";
}

TEST_F(TimeCards, AFlashStartedAgainRestartsAndEndsTransparent) {
  MenuTimeCardController& c = *MenuCards().largeTimecards;
  c.Flash();
  Frames(9);  // 0.15 s into the fade-in
  EXPECT_GT(c.flashImage->color.a, 0.5f);
  c.Flash();
  Frames(1);
  EXPECT_LT(c.flashImage->color.a, 0.1f) << "the second flash fades in from 0";
  Seconds(0.5f);
  EXPECT_EQ(c.flashImage->color.a, 0);
}

// Whether each button can be pressed, by mode and cards held.
TEST_F(TimeCards, TheButtonsFollowTheRunningModeAndTheCardsHeld) {
  using game::GameModeType;
  struct Case {
    GameModeType mode;
    int held;
    bool clickable, visible;
  } cases[] = {
      {GameModeType::NORMAL, 2, true, true},     {GameModeType::NORMAL, 0, false, true},
      {GameModeType::TUTORIAL, 0, true, true},   {GameModeType::TWENTYMOVE, 1, true, true},
      {GameModeType::SURVIVAL, 3, false, false}, {GameModeType::ONEHUNDRED, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::GameModeTypeName(c.mode)) + " holding " + std::to_string(c.held));
    Own(TimeCardSize::MEDIUM, c.held);
    Play(c.mode);
    GameTimeCardController& b = Button(TimeCardSize::MEDIUM);
    EXPECT_EQ(b.IsClickable(), c.clickable);
    EXPECT_EQ(b.button->color.a > 0, c.visible);
    if (c.visible) {
      EXPECT_EQ(b.timeCardCount->text, std::to_string(c.held));
    }
  }
}

// A card spent on the running clock: one card fewer, its seconds on the clock with "+10" beside it,
// its sound, the achievement; with none left the button adds nothing.
TEST_F(TimeCards, SpendingACardAddsItsSecondsToTheClock) {
  Own(TimeCardSize::MEDIUM, 1);
  auto mode = std::make_shared<game::NormalGameMode>();
  mode->InitGameMode(model::SequenceLoader::FindSequence(1));
  mode->CreateNew();
  controller->StartMode(mode);
  Frames(1);
  const float before = mode->GetSelectedSequence()->GetTime();
  GameTimeCardController& b = Button(TimeCardSize::MEDIUM);
  ASSERT_TRUE(b.IsClickable());
  Tap(*b.clickable);
  EXPECT_EQ(PuzzlePlayerStats::GetTimeCardCount(TimeCardSize::MEDIUM).Get(), 0);
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), before + 10);
  EXPECT_EQ(b.timeCardCount->text, "0");
  EXPECT_FALSE(b.IsClickable());
  auto* popup = controllerNode->FindDeep("TimeBonus")->GetComponent<TimeBonusPopup>();
  EXPECT_EQ(popup->Showing(), 1);
  EXPECT_EQ(achievements.Achievements(), std::vector<std::string>{"USE_TIME_CARD_FOR_REAL"});
  Seconds(1);
  EXPECT_EQ(popup->Showing(), 0) << "the +10 has risen and gone";

  b.UI_GameScene_SpendCard();  // a stale press with no card left
  EXPECT_FLOAT_EQ(mode->GetSelectedSequence()->GetTime(), before + 10);
  EXPECT_EQ(achievements.Achievements().size(), 1u);
}

TEST_F(TimeCards, TheModesSwitchTheButtonsOff) {
  buttons->Enable(false);
  EXPECT_FALSE(buttons->timeCardButtons->ActiveInHierarchy());
  buttons->Enable(true);
  EXPECT_TRUE(buttons->timeCardButtons->ActiveInHierarchy());
}
