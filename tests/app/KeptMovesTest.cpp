// A game keeps every move committed on its boards: each board's kept moves, replayed onto the board
// it started from, give the board as the game left it (the bot's drags through the tutorial and a
// timed sequence here; the keyboard's slides in KeyboardTest).
#include <gtest/gtest.h>

#include <vector>

#include "board/GridControllerBehaviour.h"
#include "game/GameController.h"
#include "model/PlayedMoves.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;

namespace {

// A board's kept moves and the board as it stood when the game went on to another.
struct LeftBoard {
  model::BoardMoves moves;
  std::vector<int> board;
};

struct KeptMoves : apptest::PlayedGame {
  KeptMoves() : PlayedGame(Later{}) {}

  std::vector<LeftBoard> left;  // every board the game went on from, in order
  LeftBoard inPlay;
  bool watching = false;

  // After every frame: the kept moves of the board in play and the board itself; a new list (a new
  // picture, the tutorial putting its step back, a new game) means the last board was left.
  void Watch() {
    if (!board::GridControllerBehaviour::IsInstantiated() || !game::GameController::IsInstantiated()) return;
    const board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
    const std::vector<model::BoardMoves>& played = game::GameController::Instance().PlayedMoves();
    if (!grid || played.empty()) return;
    const model::BoardMoves& now = played.back();
    if (watching && (now.start != inPlay.moves.start || now.moves.size() < inPlay.moves.moves.size() ||
                     listCount_ != played.size()))
      left.push_back(inPlay);
    inPlay = {now, grid->shuffledGrid().TypeNumbers()};
    listCount_ = played.size();
    watching = true;
  }

  void ExpectEveryBoardReplays() {
    if (watching) left.push_back(inPlay);
    watching = false;
    for (size_t i = 0; i < left.size(); ++i)
      EXPECT_EQ(left[i].moves.Replay().TypeNumbers(), left[i].board) << "board " << i << " of " << left.size();
  }

 private:
  size_t listCount_ = 0;
};

}  // namespace

TEST_F(KeptMoves, TheBotsDragsThroughTheTutorialAndASequenceReplayOntoEachBoardsStart) {
  Start(apptest::GameStart{});
  watch = [this] { Watch(); };
  bot->sequencesToComplete = 2;
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 900)) << "stuck in " << Shown();
  watch = nullptr;
  size_t moves = 0;
  for (const LeftBoard& b : left) moves += b.moves.moves.size();
  ExpectEveryBoardReplays();
  EXPECT_GE(left.size(), 5u) << "the tutorial's boards and the four pictures of the second sequence";
  EXPECT_GE(moves, left.size()) << "every board was moved on";
}
