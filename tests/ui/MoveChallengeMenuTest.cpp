// The move-challenge menu: reached from the mode menu's card, left by the back key; its three cards
// with their records and passed marks, their start faces with a continue button only for a saved
// game that can be continued, and the games they start.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MenuTestSupport.h"
#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "core/MoveModeMessages.h"
#include "game/MoveChallengeGameMode.h"
#include "game/MoveChallengeModes.h"
#include "game/NormalGameMode.h"
#include "model/LevelLoader.h"
#include "model/SequenceCompletion.h"
#include "ui/BackButtonController.h"
#include "ui/menus/MoveChallengeCardController.h"
#include "ui/menus/MoveChallengeSelection.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using game::GameModeType;

namespace {

// Records which challenges the cards announce.
class MoveModeListener : public engine::Component,
                         public game::StartMoveModeMessage,
                         public game::ContinueMoveModeMessage {
 public:
  void ListenStartMoveMode(game::GameMode& m) override { heard += "start " + std::string(GameModeTypeName(m.GetModeType())) + " "; }
  void ListenContinueMoveMode(game::GameMode& m) override {
    heard += "continue " + std::string(GameModeTypeName(m.GetModeType())) + " ";
  }
  std::string heard;
};

class ChallengeMenu : public MenuScene {
 protected:
  MoveChallengeCardController& Card(const char* name) const {
    return *challengeNode->FindDeep(name)->GetComponent<MoveChallengeCardController>();
  }
  bool StartFaceShown(const MoveChallengeCardController& card) const {
    return card.modeStartView->alpha == 1 && card.modeStartView->interactable && card.statsView->alpha == 0 &&
           !card.statsView->blocksRaycasts;
  }
  bool ContinueOffered(const MoveChallengeCardController& card) const {
    return card.continueGameButton->node().ActiveInHierarchy();
  }
  // Picture 12 (the first of the challenge list) as the game has it, row by row; with `moved`, its
  // first row moved on by one tile.
  static std::string Picture12(bool moved) {
    std::vector<int> tiles = model::LevelLoader::GetPicture(12)->ListTiles();
    if (moved) std::swap(tiles[0], tiles[1]), std::swap(tiles[1], tiles[2]), std::swap(tiles[2], tiles[3]);
    std::string text;
    for (std::size_t i = 0; i < tiles.size(); ++i) text += (i ? "," : "") + std::to_string(tiles[i]);
    return text;
  }
  // A readable saved game of `type` at picture 12.
  static void SaveGame(GameModeType type, int moves, int passed) {
    PuzzlePlayerStats::gameModeStates.StartMode({type, Picture12(false), Picture12(true), moves, passed, 2, 12});
  }
};

TEST_F(ChallengeMenu, TheModeMenusCardLeadsHereAndTheBackKeyAndButtonLeadBack) {
  controllerNode->AddComponent<BackButtonController>();
  Show<ModeSelectScene>();
  Swipe(-0.5f);
  Seconds(0.3f);
  Tap(ButtonOf(*modeNode->FindDeep("MoveModeCard"), "PlayButton"));
  Seconds(0.5f);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<MoveChallengeSelectScene>());
  EXPECT_FALSE(MoveChallengeSelection::Motion().frozen);
  EXPECT_TRUE(ModeSelection::Motion().frozen);

  scene->input().backPressed = true;
  Frames(1);
  Seconds(0.5f);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<ModeSelectScene>()) << "the back key";
  EXPECT_TRUE(MoveChallengeSelection::Motion().frozen);

  Show<MoveChallengeSelectScene>();
  Tap(ButtonOf(*challengeNode, "BackButton"));
  Seconds(0.5f);
  EXPECT_EQ(Scenes::LastShownScene(), SceneClassOf<ModeSelectScene>()) << "the back button";
}

TEST_F(ChallengeMenu, EachCardShowsItsNumbersItsRecordAgainstTheShapesShownAndWhetherItWasPassed) {
  PuzzlePlayerStats::twentyMoveBestScore.Set(3);
  PuzzlePlayerStats::hundredMoveBestScore.Set(21);
  PuzzlePlayerStats::passed100Moves.Set(1);
  Show<MoveChallengeSelectScene>();
  struct Case {
    const char* card;
    const char* title;
    const char* shapes;
    const char* record;  // empty: no record line
    bool passed;
  };
  const Case cases[] = {
      {"TwentyMovesCard", "50 MOVES", "5 SHAPES", "3 / 5", false},
      {"FiftyMovesCard", "100 MOVES", "10 SHAPES", "", false},
      {"OneHundredMovesCard", "200 MOVES", "22 SHAPES", "21 / 22", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    MoveChallengeCardController& card = Card(c.card);
    EXPECT_EQ(card.titleText->text, c.title);
    EXPECT_EQ(card.shapesText->text, c.shapes);
    EXPECT_EQ(card.recordText->ActiveSelf(), *c.record != '\0');
    if (*c.record) {
      EXPECT_EQ(card.myRecordValue->text, c.record);
    }
    EXPECT_EQ(card.passedMark->ActiveSelf(), c.passed);
    EXPECT_FALSE(StartFaceShown(card));
  }
  // The cards come in that order, the first in the middle.
  EXPECT_EQ(Card("TwentyMovesCard").node().transform().localPosition.x, 0);
  EXPECT_EQ(Card("FiftyMovesCard").node().transform().localPosition.x, 925);
  EXPECT_EQ(Card("OneHundredMovesCard").node().transform().localPosition.x, 1850);

  // A record set while the menu was away shows when it is displayed again.
  PuzzlePlayerStats::fiftyMoveBestScore.Set(6);
  Show<ModeSelectScene>();
  Show<MoveChallengeSelectScene>();
  EXPECT_EQ(Card("FiftyMovesCard").myRecordValue->text, "6 / 10");

  audio::LanguageSettings::SetLanguage(audio::LanguageSettings::GERMAN);
  EXPECT_EQ(Card("FiftyMovesCard").titleText->text, "100 ZÜGE");
  EXPECT_EQ(Card("FiftyMovesCard").shapesText->text, "10 FORMEN");
}

TEST_F(ChallengeMenu, TheStartFaceOffersContinueOnlyForASavedGameOfItsOwnChallenge) {
  SaveGame(GameModeType::FIFTYMOVE, 12, 3);
  Show<MoveChallengeSelectScene>();
  MoveChallengeCardController& twenty = Card("TwentyMovesCard");
  Tap(ButtonOf(twenty.node(), "StatsButton"));
  EXPECT_TRUE(StartFaceShown(twenty));
  EXPECT_FALSE(ContinueOffered(twenty));
  EXPECT_FALSE(twenty.savedGame->ActiveInHierarchy());
  Tap(ButtonOf(twenty.node(), "BackButton"));
  EXPECT_FALSE(StartFaceShown(twenty)) << "the start face's back button";

  Swipe(-0.5f);
  Seconds(0.3f);
  MoveChallengeCardController& fifty = Card("FiftyMovesCard");
  ASSERT_EQ(fifty.node().transform().localPosition.x, 0);
  Tap(ButtonOf(fifty.node(), "StatsButton"));
  EXPECT_TRUE(StartFaceShown(fifty));
  EXPECT_TRUE(ContinueOffered(fifty));
  EXPECT_EQ(fifty.savedShapes->text, "3/10") << "where the saved game stands";
  EXPECT_EQ(fifty.savedMovesLeft->text, "88");
  EXPECT_GT(fifty.newGameButton->node().transform().localPosition.y,
            fifty.continueGameButton->node().transform().localPosition.y)
      << "new game below continue";

  // Dragging turns the card back at once.
  auto& in = scene->input();
  in.touches = {engine::Touch{5, engine::TouchPhase::Began, {540, 1000}, {}, 1}};
  Frames(1);
  in.touches = {engine::Touch{5, engine::TouchPhase::Moved, {500, 1000}, {}, 1}};
  Frames(1);
  EXPECT_FALSE(StartFaceShown(fifty)) << "during the drag";
  in.touches = {engine::Touch{5, engine::TouchPhase::Ended, {500, 1000}, {}, 1}};
  Frames(1);
  in.touches.clear();
  Seconds(0.3f);

  // A saved game that cannot be read offers only a new game.
  PuzzlePlayerStats::gameModeStates.StartMode(
      {GameModeType::FIFTYMOVE, Picture12(false), "1,2,3", 12, 3, 2, 12});
  engine::LogCapture log;
  Tap(ButtonOf(fifty.node(), "StatsButton"));
  EXPECT_TRUE(StartFaceShown(fifty));
  EXPECT_FALSE(ContinueOffered(fifty));
  EXPECT_EQ(fifty.newGameButton->node().transform().localPosition.y, fifty.newGameAloneY);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "zirozoplayer.game.mode.state.FIFTYMOVE.currentShuffle"));
}

TEST_F(ChallengeMenu, NewGameAndContinueStartTheirChallenge) {
  auto& listener = controllerNode->AddComponent<MoveModeListener>();
  SaveGame(GameModeType::TWENTYMOVE, 9, 2);
  Show<MoveChallengeSelectScene>();
  MoveChallengeCardController& twenty = Card("TwentyMovesCard");
  Tap(ButtonOf(twenty.node(), "StatsButton"));
  Tap(*twenty.continueGameButton);
  ASSERT_EQ(controller->GetModeType(), GameModeType::TWENTYMOVE);
  auto* mode = dynamic_cast<game::MoveChallengeGameMode*>(controller->gameMode().get());
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->getPicturesPassed(), 2);
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, 9);
  EXPECT_EQ(mode->GetSelectedSequence()->maxMoves, 50);

  Show<MoveChallengeSelectScene>();
  Tap(ButtonOf(twenty.node(), "StatsButton"));
  Tap(*twenty.newGameButton);
  mode = dynamic_cast<game::MoveChallengeGameMode*>(controller->gameMode().get());
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->getPicturesPassed(), 0);
  EXPECT_EQ(mode->GetSelectedSequence()->userMoves, 0);
  EXPECT_EQ(mode->GetCurrentLevel().levelNumber.ToString(), "12-2") << "the first shape of the list, at difficulty 2";
  EXPECT_EQ(listener.heard, "continue TWENTYMOVE start TWENTYMOVE ");
}

TEST(ChallengeTexts, EveryTextTheChallengesFormatIsInEveryLanguage) {
  engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
  for (const char* key : {"{0} MOVES", "{0} SHAPES", "{0} / {1} MOVES"})
    for (int language : audio::LanguageSettings::Offered()) {
      const auto* lines = audio::Localisation::Find(language, key);
      ASSERT_NE(lines, nullptr) << audio::LanguageSettings::CodeOf(language) << " has no \"" << key << "\"";
      EXPECT_NE(lines->front().find("{0}"), std::string::npos) << audio::LanguageSettings::CodeOf(language) << " " << key;
    }
}

}  // namespace

namespace {

// The result scene of a challenge says whether it was passed, or how far it got.
TEST_F(ChallengeMenu, TheResultSceneSaysWhetherTheChallengeWasPassed) {
  struct Case {
    const char* name;
    int solvedBefore;  // shapes solved when the game ends
    bool won;
    const char* title;
    const char* line;
  };
  const Case cases[] = {
      {"out of moves", 2, false, "OUT OF MOVES!", "2 OF 5 SHAPES SOLVED"},
      {"passed", 4, true, "WELL DONE!", "50-MOVE CHALLENGE PASSED"},
  };
  auto& scene = *completedNode->GetComponent<LevelCompletedScene>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mode = game::MakeMoveChallengeMode(GameModeType::TWENTYMOVE);
    mode->InitGameMode(nullptr);
    mode->CreateNew();
    controller->StartMode(mode);
    mode->picturesPassed = c.solvedBefore;
    if (c.won) {
      mode->OnPictureComplete();  // the last shape: the board then slides out and announces the end
      model::SequenceCompletion completion(mode->GetSelectedSequence(), mode->reward);
      controller->Broadcast<game::SequenceCompletedMessage>(completion);
    } else {
      mode->OnGameFailed();
    }
    Seconds(0.5f);
    ASSERT_EQ(Scenes::LastShownScene(), SceneClassOf<LevelCompletedScene>());
    EXPECT_FALSE(scene.sequenceTitle->ActiveInHierarchy());
    EXPECT_EQ(scene.challengeTitle->text, c.title);
    EXPECT_EQ(scene.challengeLine->text, c.line);
  }
  // A sequence keeps its own heading.
  auto stub = std::make_shared<game::NormalGameMode>();
  stub->InitGameMode(model::SequenceLoader::FindSequence(2));
  controller->StartMode(stub);
  model::SequenceCompletion completion(model::SequenceLoader::FindSequence(2), {progress::LootBoxType::NONE});
  controller->Broadcast<game::SequenceCompletedMessage>(completion);
  Seconds(0.5f);
  EXPECT_TRUE(scene.sequenceTitle->ActiveInHierarchy());
  EXPECT_FALSE(scene.challengeTitle->node().ActiveInHierarchy());
}

}  // namespace
