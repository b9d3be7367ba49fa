#include "game/DailyGameMode.h"

#include <limits>

#include "audio/LanguageSettings.h"
#include "core/SceneHooks.h"
#include "engine/Log.h"
#include "game/Counter.h"
#include "model/Grid.h"
#include "model/PlayedMoves.h"
#include "model/Sequence.h"
#include "progress/DailyPuzzleStats.h"
#include "progress/LootReceivedFromMode.h"

namespace mavrel::game {

void DailyGameMode::Init() {
  SceneHooks::Current().EnableTimeCardButtons(false);
  SceneHooks::Current().ActivateShapeCounter(false);
  if (progress::LootReceivedFromMode::IsInstantiated()) progress::LootReceivedFromMode::Instance().Enable(false);
}

std::optional<model::DailyPuzzle> DailyGameMode::PuzzleOf(const engine::DateTime& now) {
  return model::DailyPuzzle::For(now);
}

GameMode& DailyGameMode::CreateNew() {
  Init();
  started_ = engine::Clock::Now();
  puzzle_ = PuzzleOf(started_);
  if (!puzzle_) engine::Log::Error("No daily puzzle: fewer than two pictures have shuffles of difficulty 5 to 8");
  currentLevel_ = puzzle_ ? puzzle_->Pair() : model::LevelShufflePair();
  scored_ = puzzle_ && progress::DailyPuzzleStats::On(started_).canScore;
  solved_ = false;
  selectedSequence = puzzle_ ? std::make_shared<model::Sequence>(std::numeric_limits<float>::infinity(), 0) : nullptr;
  return *this;
}

void DailyGameMode::Start() {
  if (scored_ && !progress::DailyPuzzleStats::BeginScoredAttempt(started_)) scored_ = false;
  GameMode::Start();
}

void DailyGameMode::OnRestart() {
  CreateNew();  // the day's attempt is spent by now: a replay
  Start();
}

void DailyGameMode::OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove& move) {
  if (selectedSequence && move.changed && !solved_) ++selectedSequence->userMoves;
}

int DailyGameMode::Moves() const { return selectedSequence ? selectedSequence->userMoves : 0; }

float DailyGameMode::Seconds() const { return selectedSequence ? selectedSequence->TimeSpent() : 0; }

void DailyGameMode::OnPictureSolved() {
  if (solved_) return;
  solved_ = true;
  if (scored_) progress::DailyPuzzleStats::RecordScoredSolve(Moves(), Seconds(), Par());
}

void DailyGameMode::OnGameComplete() {
  OnPictureSolved();
  SceneHooks::Current().RootChangeTo(SceneId::DailyResultScene);
}

std::string DailyGameMode::ShareLine(const engine::DateTime& date, int moves, int par, float seconds) {
  return audio::LanguageSettings::Format("MAVREL DAILY {0} · {1} MOVES (BEST {2}) · {3}",
                                         {model::DateText(date), std::to_string(moves), std::to_string(par),
                                          StopwatchCounter::Text(seconds)});
}

}  // namespace mavrel::game
