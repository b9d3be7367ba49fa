// The daily puzzle played whole by the bot through the real input path: the same puzzle on the
// same date whatever the run, another on the next date; one scored attempt a day and unscored
// replays after it; the streak of days across a missed day; and SHARE's line on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/LanguageSettings.h"
#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "devtools/ModePlans.h"
#include "engine/Platform.h"
#include "engine/ui/UiText.h"
#include "game/Counter.h"
#include "game/DailyGameMode.h"
#include "progress/DailyPuzzleStats.h"
#include "tests/app/PlayedGame.h"

using namespace mavrel;
using engine::DateTime;
using progress::DailyPuzzleStats;

namespace {

// What one play of the daily puzzle showed and counted.
struct Play {
  std::vector<int> board;  // as it stood when play began
  int picture = 0, par = 0, moves = 0;
  bool scored = false;
};

struct DailyGame : apptest::PlayedGame {
  DailyGame() : PlayedGame(Later{}) {}

  // The game started with the clock at `now`, today's daily reward taken.
  void StartOn(const DateTime& now, uint64_t seed = 3) {
    apptest::GameStart start;
    start.now = now;
    start.seed = seed;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = true;
    Start(start);
  }
  static game::DailyGameMode* Daily() {
    if (!game::GameController::IsInstantiated()) return nullptr;
    return dynamic_cast<game::DailyGameMode*>(game::GameController::Instance().gameMode().get());
  }
  // Watches the plays: the board as each begins, and what each counted once solved.
  void WatchPlays() {
    plays.clear();
    inPlay_ = false;
    watch = [this] {
      game::DailyGameMode* daily = Daily();
      if (!daily || !board::GridControllerBehaviour::IsInstantiated()) return;
      board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
      if (!inPlay_ && !daily->Solved() && grid && game::Globals::touchEnabled) {
        inPlay_ = true;
        Play p;
        p.board = grid->shuffledGrid().TypeNumbers();
        p.picture = daily->GetCurrentLevel().levelNumber.level;
        p.par = daily->Par();
        p.scored = daily->Scored();
        plays.push_back(p);
      }
      if (inPlay_ && daily->Solved()) {
        inPlay_ = false;
        plays.back().moves = daily->Moves();
      }
    };
  }
  // The bot plays the day's puzzle `times` times from its card and goes back to the mode menu.
  void PlayTheDay(int times) {
    WatchPlays();
    bot->plan = devtools::MakeModePlan("daily", times);
    ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 200)) << "stuck in " << Shown();
    EXPECT_EQ(engine::Device::ExitCode(), 0);
    watch = nullptr;
  }
  std::string Text(const std::string& under, const std::string& label) const {
    engine::Node* n = Find(under, label);
    auto* text = n ? n->GetComponent<engine::UiText>() : nullptr;
    return text ? text->text : "(no " + label + ")";
  }

  std::vector<Play> plays;

 private:
  bool inPlay_ = false;
};

}  // namespace

TEST_F(DailyGame, TheDailyPuzzleOfADateIsTheSameInTwoRunsAndAnotherOnTheNextDate) {
  StartOn({2026, 12, 29, 8, 30, 0}, 3);
  PlayTheDay(1);
  ASSERT_EQ(plays.size(), 1u);
  const Play first = plays[0];
  EXPECT_TRUE(first.scored);
  EXPECT_GE(first.par, 5);
  EXPECT_LE(first.par, 8);
  EXPECT_EQ(first.moves, first.par) << "the bot plays a shortest solution";
  EXPECT_EQ(Text("DailyResultScene", "Verdict"), "PERFECT!");
  EXPECT_EQ(Text("DailyResultScene", "Moves"), std::to_string(first.par) + " MOVES · BEST " + std::to_string(first.par));

  // Another machine: an empty store, another seed, later in the day.
  Stop();
  prefs.DeleteAll();
  StartOn({2026, 12, 29, 23, 10, 0}, 99);
  PlayTheDay(1);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].picture, first.picture);
  EXPECT_EQ(plays[0].board, first.board);
  EXPECT_EQ(plays[0].par, first.par);

  Stop();
  StartOn({2026, 12, 30, 8, 30, 0}, 3);
  PlayTheDay(1);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NE(plays[0].picture, first.picture) << "never the same picture two days running";
  EXPECT_NE(plays[0].board, first.board);
  EXPECT_TRUE(plays[0].scored) << "a new day, a new scored attempt";
}

TEST_F(DailyGame, OneScoredAttemptADayThenUnscoredReplaysOfTheSameBoard) {
  StartOn({2026, 12, 29, 8, 30, 0});
  PlayTheDay(3);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_TRUE(plays[0].scored);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(plays[i].scored);
    EXPECT_EQ(plays[i].board, plays[0].board);
  }
  EXPECT_EQ(Text("DailyResultScene", "Scored"), "REPLAY · NOT SCORED");
  EXPECT_EQ(DailyPuzzleStats::solved.Get(), 1);
  EXPECT_EQ(DailyPuzzleStats::daysPlayed.Get(), 1);
  EXPECT_EQ(DailyPuzzleStats::resultMoves.Get(), plays[0].moves);

  // The next day's attempt is spent once it starts: a game quit in the middle of it leaves a replay.
  Stop();
  StartOn({2026, 12, 30, 9, 0, 0});
  WatchPlays();
  bot->plan = devtools::MakeModePlan("daily", 1);
  ASSERT_TRUE(RunUntil([this] { return !plays.empty(); }, 60)) << "stuck in " << Shown();
  EXPECT_TRUE(plays[0].scored);
  Stop();
  StartOn({2026, 12, 30, 9, 5, 0});
  PlayTheDay(1);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FALSE(plays[0].scored);
  EXPECT_EQ(DailyPuzzleStats::daysPlayed.Get(), 2);
  EXPECT_EQ(DailyPuzzleStats::solved.Get(), 1) << "the quit attempt was never solved";
  EXPECT_EQ(DailyPuzzleStats::On({2026, 12, 30, 9, 6, 0}).streak, 2);
}

TEST_F(DailyGame, TheStreakCountsDaysPlayedInARowAndStartsAgainAfterAMissedDay) {
  struct Day {
    DateTime at;
    int streakBefore;  // the card's before the day's play
    int streakAfter;   // the result's
  };
  const Day days[] = {
      {{2026, 12, 29, 21, 0, 0}, 0, 1},
      {{2026, 12, 30, 7, 0, 0}, 1, 2},
      {{2026, 12, 31, 23, 59, 0}, 2, 3},
      // 2027-01-01 missed
      {{2027, 1, 2, 12, 0, 0}, 0, 1},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(model::DateText(d.at));
    StartOn(d.at);
    ToModeMenu();
    EXPECT_EQ(Text("DailyModeCard", "Record"), "DAY STREAK: " + std::to_string(d.streakBefore));
    bot->SetEnabled(true);
    PlayTheDay(1);
    EXPECT_EQ(Text("DailyResultScene", "Streak"), "DAY STREAK: " + std::to_string(d.streakAfter));
    Stop();
  }
  EXPECT_EQ(DailyPuzzleStats::bestStreak.Get(), 3);
  // A clock set back to a day already passed: no scored attempt, the streak as it was.
  StartOn({2026, 12, 30, 12, 0, 0});
  PlayTheDay(1);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FALSE(plays[0].scored);
  EXPECT_EQ(DailyPuzzleStats::streak.Get(), 1);
}

TEST_F(DailyGame, ShareCopiesTheDaysScoredResultInThePlayersLanguageAndNothingOfThePicture) {
  StartOn({2026, 12, 29, 8, 30, 0});
  WatchPlays();
  bot->plan = devtools::MakeModePlan("daily", 1);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "DailyResultScene"; }, 120)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  ASSERT_TRUE(Settle("DailyResultScene"));
  const std::string par = std::to_string(plays.at(0).par);
  const std::string clock = game::StopwatchCounter::Text(DailyPuzzleStats::resultSeconds.Get());
  Tap("DailyResultScene", "ShareButton");
  EXPECT_EQ(device.clipboard, "MAVREL DAILY 2026-12-29 · " + par + " MOVES (BEST " + par + ") · " + clock);
  EXPECT_EQ(Text("DailyResultScene", "ShareNote"), "COPIED, READY TO PASTE");
  audio::LanguageSettings::SetLanguage(*audio::LanguageSettings::FromCode("fr"));
  Frames(2);
  Tap("DailyResultScene", "ShareButton");
  EXPECT_EQ(device.clipboard, "MAVREL DU JOUR 2026-12-29 · " + par + " COUPS (MEILLEUR " + par + ") · " + clock);
  device.hasClipboard = false;
  Tap("DailyResultScene", "ShareButton");
  EXPECT_EQ(Text("DailyResultScene", "ShareNote"), "RIEN N'A PU ÊTRE COPIÉ");
}
