#include "game/AnalyticsListener.h"

#include "game/GameController.h"
#include "game/GameMode.h"
#include "model/Sequence.h"
#include "model/SequenceCompletion.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/Analytics.h"

namespace mavrel::game {

using services::Analytics;

namespace {
std::string SequenceName(const model::Sequence& sequence) { return "seq-" + sequence.ToString(); }
std::string ModeName(const GameMode& mode) { return "mode-" + AnalyticsListener::ModeClassName(mode.GetModeType()); }
// Sequence events are for the numbered sequences; the other modes have events of their own.
bool NumberedSequence() {
  return GameController::IsInstantiated() && PlaysNumberedSequences(GameController::Instance().GetModeType());
}
}  // namespace

std::string AnalyticsListener::ModeClassName(GameModeType type) {
  switch (type) {
    case GameModeType::NORMAL: return "NormalGameMode";
    case GameModeType::TUTORIAL: return "TutorialGameMode";
    case GameModeType::PRACTICE: return "PracticeGameMode";
    case GameModeType::SURVIVAL: return "SurvivalGameMode";
    case GameModeType::ONEHUNDRED: return "OneHundredMovesGameMode";
    case GameModeType::TWENTYMOVE: return "TwentyMovesGameMode";
    case GameModeType::FIFTYMOVE: return "FiftyMovesGameMode";
    case GameModeType::DAILY: return "DailyGameMode";
    case GameModeType::NONE: break;
  }
  return "GameMode";
}

void AnalyticsListener::ListenStartSequence(model::Sequence& sequence) {
  if (!NumberedSequence()) return;
  Analytics::CustomEvent("sequence.started", {{"name", SequenceName(sequence)}});
}

void AnalyticsListener::ListenSequenceFailed(model::Sequence& sequence) {
  if (!NumberedSequence()) return;
  Analytics::CustomEvent("sequence.failed", {{"name", SequenceName(sequence)},
                                             {"level", static_cast<int32_t>(sequence.currentState)},
                                             {"used-time-bonus", sequence.BonusTime()}});
}

void AnalyticsListener::ListenSequenceCompleted(model::SequenceCompletion& completion) {
  const model::Sequence* sequence = completion.sequence().get();
  if (!sequence || !NumberedSequence()) return;
  Analytics::CustomEvent("sequence.completed", {{"name", SequenceName(*sequence)},
                                                {"time_left", sequence->GetTime()},
                                                {"used-time-bonus", sequence->BonusTime()}});
}

void AnalyticsListener::ListenStartMoveMode(GameMode& gameMode) {
  const bool running = progress::PuzzlePlayerStats::gameModeStates.HasActiveGame(gameMode.GetModeType());
  Analytics::CustomEvent("movemode.started", {{"name", ModeName(gameMode)}, {"had-running-game", running ? "True" : "False"}});
}

void AnalyticsListener::ListenContinueMoveMode(GameMode& gameMode) {
  Analytics::CustomEvent("movemode.continued", {{"name", ModeName(gameMode)}});
}

void AnalyticsListener::ListenMoveModeCompleted(GameMode& gameMode) {
  const auto sequence = gameMode.GetSelectedSequence();
  const auto* persisted = dynamic_cast<const PersistGameMode*>(&gameMode);
  Analytics::CustomEvent("movemode.completed",
                         {{"name", ModeName(gameMode)},
                          {"moves-left", static_cast<int32_t>(sequence ? sequence->GetMovesLeft() : 0)},
                          {"pictures-passed", static_cast<int32_t>(persisted ? persisted->getPicturesPassed() : 0)}});
}

}  // namespace mavrel::game
