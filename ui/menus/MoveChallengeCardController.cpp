#include "ui/menus/MoveChallengeCardController.h"

#include <string>

#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "core/MoveModeMessages.h"
#include "engine/Node.h"
#include "game/GameController.h"
#include "game/MoveChallengeModes.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::ui {

using game::GameModeType;
using progress::PuzzlePlayerStats;

namespace {

void SetFace(engine::OpacityGroup* face, bool shown) {
  if (!face) return;
  face->alpha = shown ? 1.0f : 0.0f;
  face->interactable = shown;
  face->blocksRaycasts = shown;
}

// The name each challenge is known by (20, 50 or 100 moves), which its first sequence carries as
// its move limit; the mode sets its own budget.
int NamedMoves(GameModeType type) {
  switch (type) {
    case GameModeType::TWENTYMOVE: return 20;
    case GameModeType::FIFTYMOVE: return 50;
    case GameModeType::ONEHUNDRED: return 100;
    default: return 0;
  }
}

}  // namespace

int MoveChallengeCardController::BestScore(GameModeType type) {
  switch (type) {
    case GameModeType::TWENTYMOVE: return PuzzlePlayerStats::twentyMoveBestScore.Get();
    case GameModeType::FIFTYMOVE: return PuzzlePlayerStats::fiftyMoveBestScore.Get();
    case GameModeType::ONEHUNDRED: return PuzzlePlayerStats::hundredMoveBestScore.Get();
    default: return 0;
  }
}

int MoveChallengeCardController::TotalShapeCount(GameModeType type) {
  const game::MoveChallengeRules* rules = game::MoveChallengeRules::For(type);
  return rules ? rules->totalShapeCount : 0;
}

int MoveChallengeCardController::MoveBudget(GameModeType type) {
  const game::MoveChallengeRules* rules = game::MoveChallengeRules::For(type);
  return rules ? rules->maxMoves : 0;
}

void MoveChallengeCardController::OnStart() {
  ShowNames();
  ResetCard();
}

void MoveChallengeCardController::ShowNames() {
  using audio::LanguageSettings;
  if (titleText) titleText->text = LanguageSettings::Format("{0} MOVES", {std::to_string(MoveBudget(type))});
  if (shapesText) shapesText->text = LanguageSettings::Format("{0} SHAPES", {std::to_string(TotalShapeCount(type))});
}

void MoveChallengeCardController::ResetCard() {
  SetFace(statsView, true);
  SetFace(modeStartView, false);
  const int best = BestScore(type);
  if (recordText) recordText->SetActive(best > 0);
  if (best > 0 && myRecordValue) myRecordValue->text = std::to_string(best) + " / " + std::to_string(TotalShapeCount(type));
  const progress::IntStat* passed = type == GameModeType::FIFTYMOVE    ? &PuzzlePlayerStats::passed50Moves
                                    : type == GameModeType::ONEHUNDRED ? &PuzzlePlayerStats::passed100Moves
                                                                       : &PuzzlePlayerStats::passed20Moves;
  if (passedMark) passedMark->SetActive(passed->IsActivated());
}

void MoveChallengeCardController::UI_OnStatsViewClick() {
  SetFace(statsView, false);
  SetFace(modeStartView, true);
  EnableContinue();
}

void MoveChallengeCardController::EnableContinue() {
  const std::optional<game::GameModeContainer> game = game::MoveChallengeGameMode::FindContinuableGame(type);
  const bool saved = game.has_value();
  if (continueGameButton) continueGameButton->node().SetActive(saved);
  if (savedGame) savedGame->SetActive(saved);
  if (newGameButton) newGameButton->node().transform().localPosition.y = saved ? newGameY : newGameAloneY;
  if (!saved) return;
  if (savedShapes) savedShapes->text = std::to_string(game->picturesPassed) + "/" + std::to_string(TotalShapeCount(type));
  if (savedMovesLeft) savedMovesLeft->text = std::to_string(MoveBudget(type) - game->playerMoves);
}

void MoveChallengeCardController::UI_OnNewGameClick() {
  std::shared_ptr<game::MoveChallengeGameMode> mode = game::MakeMoveChallengeMode(type);
  if (!mode) return;
  mode->InitGameMode(std::make_shared<model::Sequence>(game::MoveChallengeGameMode::SEQUENCE_TIME, NamedMoves(type)));
  mode->CreateNew();
  game::GameController& controller = game::GameController::Instance();
  controller.Broadcast<game::StartMoveModeMessage>(*mode);
  controller.StartMode(mode);
}

void MoveChallengeCardController::UI_OnContinueGameClick() {
  std::shared_ptr<game::MoveChallengeGameMode> mode = game::MakeMoveChallengeMode(type);
  if (!mode) return;
  mode->LoadMode();
  game::GameController& controller = game::GameController::Instance();
  controller.Broadcast<game::ContinueMoveModeMessage>(*mode);
  controller.StartMode(mode);
}

void MoveChallengeCardController::UI_OnBackClick() {
  ResetCard();
  audio::SoundManager::PlayBackButtonClick();
}

}  // namespace mavrel::ui
