// Practice's gallery, played by taps: the pictures solved with their fewest moves and fastest time,
// the chosen picture's difficulties, and practice started on that picture at that difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Globals.h"
#include "engine/ui/UiText.h"
#include "game/GameController.h"
#include "game/PracticeGameMode.h"
#include "model/LevelShufflePair.h"
#include "progress/SolveRecords.h"
#include "tests/app/PlayedGame.h"
#include "ui/menus/ModeRecordCardController.h"
#include "ui/menus/PracticeSelectScene.h"

using namespace mavrel;

namespace {

struct PracticeGallery : apptest::PlayedGame {
  ui::PracticeSelectScene& Gallery() { return ui::PracticeSelectScene::Instance(); }
  void ToGallery() {
    ASSERT_NO_FATAL_FAILURE(ToModeMenu());
    ui::ModeRecordCardController::UI_OnPracticeModeSelected();
    ASSERT_TRUE(Settle("PracticeSelectScene")) << Shown();
  }
  std::string RecordOf(int card) {
    return Find("PracticeSelectScene", "PictureCard" + std::to_string(card) + "/Record")->GetComponent<engine::UiText>()->text;
  }
  bool CardShown(int card) { return Find("PracticeSelectScene", "PictureCard" + std::to_string(card))->ActiveSelf(); }
  bool DifficultyShown(int d) {
    return Find("PracticeSelectScene", "Difficulty" + std::to_string(d))->ActiveSelf();
  }
};

progress::SolveRecord Solve(int picture, int moves, float seconds) {
  progress::SolveRecord r;
  r.mode = game::GameModeType::NORMAL;
  r.picture = picture;
  r.best = 3;
  r.moves = moves;
  r.seconds = seconds;
  return r;
}

}  // namespace

TEST_F(PracticeGallery, BeforeAnySolveItOffersTheFirstPictureAtItsDifficulties) {
  ASSERT_NO_FATAL_FAILURE(ToGallery());
  EXPECT_TRUE(CardShown(1));
  EXPECT_FALSE(CardShown(2));
  EXPECT_EQ(RecordOf(1), "NOT SOLVED YET");
  EXPECT_EQ(Gallery().chosen, game::PracticeGameMode::PICTURE);
  for (int d = 1; d <= ui::PracticeSelectScene::MAX_DIFFICULTY; ++d) {
    const auto& has = game::PracticeGameMode::Difficulties(1);
    EXPECT_EQ(DifficultyShown(d), std::find(has.begin(), has.end(), d) != has.end()) << d;
  }
}

TEST_F(PracticeGallery, ThePicturesSolvedShowTheirRecordsAndStartAtTheDifficultyChosen) {
  progress::SolveRecords::Record(Solve(12, 9, 61.4f));
  progress::SolveRecords::Record(Solve(12, 7, 75));
  progress::SolveRecords::Record(Solve(5, 4, 8.6f));
  ASSERT_NO_FATAL_FAILURE(ToGallery());
  // Ascending by picture: 5, then 12; the first picture was never solved, so it is not offered.
  EXPECT_EQ(Gallery().cards[0].picture, 5);
  EXPECT_EQ(Gallery().cards[1].picture, 12);
  EXPECT_FALSE(CardShown(3));
  EXPECT_EQ(RecordOf(1), "4 MOVES \xc2\xb7 0:09");
  EXPECT_EQ(RecordOf(2), "7 MOVES \xc2\xb7 1:01") << "the fewest moves and the fastest time, of different solves";

  Tap("PracticeSelectScene", "PictureCard2");
  EXPECT_EQ(Gallery().chosen, 12);
  EXPECT_TRUE(Find("PracticeSelectScene", "PictureCard2/Chosen")->ActiveSelf());
  EXPECT_FALSE(Find("PracticeSelectScene", "PictureCard1/Chosen")->ActiveSelf());
  ASSERT_TRUE(DifficultyShown(6));
  Tap("PracticeSelectScene", "Difficulty6");
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 20)) << Shown();
  auto& mode = *game::GameController::Instance().gameMode();
  EXPECT_EQ(mode.GetModeType(), game::GameModeType::PRACTICE);
  EXPECT_EQ(mode.GetCurrentLevel().levelNumber.level, 12);
  EXPECT_EQ(mode.GetCurrentLevel().levelNumber.difficulty, 6);
}

TEST_F(PracticeGallery, TheBackKeyReturnsToTheModeMenu) {
  ASSERT_NO_FATAL_FAILURE(ToGallery());
  PressBack();
  ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();
}
