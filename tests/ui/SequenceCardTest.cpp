// The sequence cards: locks, thumbnails, reward boxes with cool-downs, the two faces, and the
// unlock animation after a newly unlocked sequence.
#include <gtest/gtest.h>

#include <string>

#include "audio/LanguageSettings.h"
#include "MenuTestSupport.h"
#include "core/SequenceMessages.h"
#include "ui/kit/GUIResourcesContainer.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using progress::LootBoxType;

namespace {

class Cards : public MenuScene {
 protected:
  // Shows sequence n in the centre card.
  SequenceCardController& Select(int n) {
    SequenceSelection::SetSelectedSequence(n);
    Seconds(0.25f);  // a re-labelled card turns to its pictures first
    return Centre();
  }
  static const BoxSprites& Sprites(LootBoxType t) { return GUIResourcesContainer::Instance().GetBoxSprites(t); }
  int ActiveSlots(const SequenceCardController& card) const {
    int n = 0;
    for (Node* slot : card.boxes) n += slot->ActiveSelf();
    return n;
  }
};

}  // namespace

TEST_F(Cards, FirstStartOpensOnTheTutorialCard) {
  Show<LevelSelectScene>();
  SequenceCardController& card = Centre();
  EXPECT_EQ(card.sequenceNumber, 1);
  EXPECT_EQ(card.sequenceNumberText->text, "1");
  EXPECT_TRUE(card.cardContentGroup->ActiveSelf()) << "sequence 1 is always unlocked";
  EXPECT_FALSE(card.lockedGroup->ActiveSelf());
  EXPECT_FALSE(card.hardLid->node().ActiveSelf());
  EXPECT_FALSE(card.hardBottom->node().ActiveSelf());
  EXPECT_FALSE(card.hardCoolDown->node().ActiveSelf());
  EXPECT_FALSE(card.hardRewardText->node().ActiveSelf());
  Tap(ButtonOf(card.node(), "PlayButton"));
  Seconds(0.3f);
  EXPECT_EQ(card.normalGameModeText->text, "TUTORIAL");
  EXPECT_FALSE(card.hard->node().ActiveSelf()) << "no hard play for the tutorial";
}

TEST_F(Cards, LockedAndUnlockedFaces) {
  Unlock(3);
  struct Case {
    int sequence;
    bool locked;
  } cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
  for (const Case& c : cases) {
    SequenceCardController& card = Select(c.sequence);
    EXPECT_EQ(card.lockedGroup->ActiveSelf(), c.locked) << "sequence " << c.sequence;
    EXPECT_EQ(card.cardContentGroup->ActiveSelf(), !c.locked) << "sequence " << c.sequence;
  }
}

TEST_F(Cards, FourPicturesTakeTwoColumnsOthersThree) {
  struct Case {
    int sequence;
    int pictures;
    int columns;
  } cases[] = {{1, 3, 3}, {2, 4, 2}, {3, 5, 3}, {4, 6, 3}};
  for (const Case& c : cases) {
    SequenceCardController& card = Select(c.sequence);
    EXPECT_EQ(card.glg->columns, c.columns) << "sequence " << c.sequence;
    EXPECT_EQ(ActiveSlots(card), c.pictures) << "sequence " << c.sequence;
    auto sequence = model::SequenceLoader::FindSequence(c.sequence);
    for (int i = 0; i < c.pictures; ++i)
      EXPECT_EQ(card.thumbnails[i]->sprite, model::LevelLoader::GetLevelThumbnail(sequence->levels[i].levelNumber.level));
  }
}

TEST_F(Cards, RewardBoxesFollowTheDowngradeFlag) {
  SequenceCardController& downgraded = Select(2);
  EXPECT_EQ(downgraded.normalBottom->sprite, Sprites(LootBoxType::CHEAP).bottom) << "wood for normal play";
  EXPECT_EQ(downgraded.normalLid->sprite, Sprites(LootBoxType::CHEAP).lid);
  EXPECT_EQ(downgraded.hardBottom->sprite, Sprites(LootBoxType::NORMAL).bottom) << "silver for hard play";
  SequenceCardController& plain = Select(3);
  EXPECT_EQ(plain.normalBottom->sprite, Sprites(LootBoxType::NORMAL).bottom);
  EXPECT_EQ(plain.hardLid->sprite, Sprites(LootBoxType::EXPENSIVE).lid);
  EXPECT_TRUE(plain.hardLid->node().ActiveSelf());
}

TEST_F(Cards, ACoolDownFadesTheBoxOnlyAfterTheSequenceWasCompletedInThatDifficulty) {
  const engine::DateTime later = NOW.AddSeconds(5 * 3600 + 3 * 60 + 10);
  const engine::DateTime earlier = NOW.AddSeconds(-60);
  struct Case {
    const char* what;
    bool completed;
    engine::DateTime end;
    bool faded;
    const char* text;
  } cases[] = {
      {"never completed, cool-down recorded", false, later, false, ""},
      {"completed, cool-down running", true, later, true, "05:04"},
      {"completed, cool-down over", true, earlier, false, ""},
  };
  for (const Case& c : cases) {
    for (bool hard : {false, true}) {
      prefs.DeleteAll();
      if (c.completed) MarkCompleted(3, hard);
      SetCoolDownEnd(3, hard, c.end);
      SequenceCardController& card = Select(3);
      card.UpdateRewardBoxes();
      engine::UiImage* lid = hard ? card.hardLid : card.normalLid;
      engine::UiImage* bottom = hard ? card.hardBottom : card.normalBottom;
      engine::UiText* text = hard ? card.hardCoolDown : card.normalCoolDown;
      engine::Color expected = c.faded ? GUIResourcesContainer::transparentColor : GUIResourcesContainer::visibleColor;
      EXPECT_EQ(lid->color, expected) << c.what << (hard ? " (hard)" : "");
      EXPECT_EQ(bottom->color, expected) << c.what << (hard ? " (hard)" : "");
      EXPECT_EQ(text->text, c.text) << c.what << (hard ? " (hard)" : "");
      engine::UiImage* other = hard ? card.normalLid : card.hardLid;
      EXPECT_EQ(other->color, GUIResourcesContainer::visibleColor) << "the other difficulty is not affected";
    }
  }
}

TEST_F(Cards, PlayTurnsTheCardToItsDifficultyFaceAndCancelBack) {
  Unlock(2);
  Show<LevelSelectScene>();
  SequenceCardController& card = Select(2);
  Tap(ButtonOf(card.node(), "PlayButton"));
  Frames(3);
  EXPECT_GT(card._difficultySelectGroup->alpha, 0);
  EXPECT_LT(card._difficultySelectGroup->alpha, 1);
  EXPECT_FALSE(card._difficultySelectGroup->interactable) << "neither face reacts while turning";
  EXPECT_FALSE(card._displayLevelGroup->interactable);
  Seconds(0.25f);
  EXPECT_EQ(card._difficultySelectGroup->alpha, 1);
  EXPECT_TRUE(card._difficultySelectGroup->interactable);
  EXPECT_EQ(card._displayLevelGroup->alpha, 0);
  EXPECT_EQ(card.normalGameModeText->text, "NORMAL");
  EXPECT_TRUE(card.hard->node().ActiveSelf());

  Tap(ButtonOf(card.node(), "CancelButton"));
  Seconds(0.25f);
  EXPECT_EQ(card._displayLevelGroup->alpha, 1);
  EXPECT_TRUE(card._displayLevelGroup->interactable);
  EXPECT_EQ(card._difficultySelectGroup->alpha, 0);
  EXPECT_FALSE(card._difficultySelectGroup->blocksRaycasts);
}

TEST_F(Cards, ShowingTheMenuAgainTurnsEveryCardBackToItsPictures) {
  Show<LevelSelectScene>();
  Centre().UI_LevelSelect_ModeSelect_ClickPlayButton();
  Seconds(0.3f);
  ASSERT_EQ(Centre()._difficultySelectGroup->alpha, 1);
  Show<ModeSelectScene>();
  Show<LevelSelectScene>();
  EXPECT_EQ(Centre()._difficultySelectGroup->alpha, 0);
  EXPECT_EQ(Centre()._displayLevelGroup->alpha, 1);
}

TEST_F(Cards, TheCaptionsComeInThePlayersLanguage) {
  auto caption = [](int language, bool tutorial) {
    engine::Prefs::Current().SetInt(audio::LanguageSettings::LANGUAGE_KEY, language);
    return SequenceCardController::Caption(tutorial ? SequenceCardController::DefaultTutorialTranslation()
                                                    : SequenceCardController::DefaultNormalTranslation());
  };
  EXPECT_EQ(caption(audio::LanguageSettings::ENGLISH, true), "TUTORIAL");
  EXPECT_EQ(caption(audio::LanguageSettings::FINNISH, true), "OPPITUNTI");
  EXPECT_EQ(caption(audio::LanguageSettings::FINNISH, false), "NORMAALI");
  EXPECT_EQ(caption(audio::LanguageSettings::DANISH, true), "VEJLEDNING");
  engine::LogCapture log;
  EXPECT_EQ(caption(35, false), "NORMAL") << "a language the game does not speak falls back to English";
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No key found for language Swedish in dictionary"));
}

class Unlocking : public Cards {
 protected:
  void BeforeBuild() override {
    Unlock(2);
    PuzzlePlayerStats::lastPlayedSequence.Set(2);
  }
};

TEST_F(Unlocking, TheMenuGlidesToTheNewSequenceAndOpensItsLock) {
  // Sequence 2 was just completed from the game: the mode unlocks 3 and announces it.
  Unlock(3);
  controller->Broadcast<game::UnlockSequenceMessage>(*model::SequenceLoader::FindSequence(3));
  EXPECT_TRUE(SequenceSelection::Motion().frozen);
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 3);
  Seconds(0.5f);
  EXPECT_EQ(SequenceSelection::Motion().currentPosition, 925) << "frozen until the menu shows";
  EXPECT_TRUE(Card("RightCard").lockedGroup->ActiveSelf()) << "the waiting card shows its lock";

  HistoryApi::RootChangeTo<LevelSelectScene>();
  Seconds(0.5f);  // fade-in, then the glide
  EXPECT_EQ(SequenceSelection::Motion().currentPosition, 2 * 925);
  SequenceCardController& card = Centre();
  EXPECT_EQ(card.sequenceNumber, 3);
  EXPECT_TRUE(card.IsAnimating()) << "the lock opens on arrival";
  EXPECT_EQ(card.openLockAnimation->CurrentState(), SequenceCardController::LOCK_OPEN_STATE);
  EXPECT_TRUE(SequenceSelection::Animating());
  EXPECT_TRUE(card.lockedGroup->ActiveSelf());
  Seconds(1.2f);
  EXPECT_FALSE(SequenceSelection::Animating());
  EXPECT_EQ(SequenceSelection::UnlockSequence(), nullptr);
  EXPECT_FALSE(card.lockedGroup->ActiveSelf());
  EXPECT_TRUE(card.cardContentGroup->ActiveSelf()) << "refreshed: now playable";
}

TEST_F(Unlocking, NoSwipeBeforeTheMenuShows) {
  Unlock(3);
  controller->Broadcast<game::UnlockSequenceMessage>(*model::SequenceLoader::FindSequence(3));
  Swipe(-0.5f);
  EXPECT_EQ(SequenceSelection::Motion().targetSequence, 3);
  EXPECT_EQ(SequenceSelection::Motion().currentPosition, 925);
}
