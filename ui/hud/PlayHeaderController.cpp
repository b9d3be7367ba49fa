#include "ui/hud/PlayHeaderController.h"

#include "audio/LanguageSettings.h"
#include "game/DailyGameMode.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/kit/ParText.h"

namespace mavrel::ui {

using audio::LanguageSettings;
using game::GameModeType;

PlayHeaderController::State PlayHeaderController::Now() {
  State s;
  if (!game::GameController::IsInstantiated()) return s;
  const game::GameController& controller = game::GameController::Instance();
  const std::shared_ptr<model::Sequence> sequence = controller.GetCurrentSequence();
  if (!sequence) return s;
  const GameModeType type = controller.GetModeType();
  s.mode = static_cast<int>(type);
  s.picture = sequence->currentState + 1;
  s.pictures = static_cast<int>(sequence->levels.size());
  s.moves = sequence->userMoves;
  if (type == GameModeType::SURVIVAL) {
    if (const auto* run = dynamic_cast<const game::SurvivalGameMode*>(controller.gameMode().get()))
      s.solved = run->getPicturesPassed();
  } else if (type == GameModeType::PRACTICE) {
    s.solved = progress::PuzzlePlayerStats::practicePicturesSolved.Get();
    s.solves = progress::SolveRecords::SolveCount();
  } else if (type == GameModeType::DAILY) {
    if (const auto* daily = dynamic_cast<const game::DailyGameMode*>(controller.gameMode().get())) s.solved = daily->Par();
  }
  s.language = LanguageSettings::getLanguage();
  return s;
}

std::string PlayHeaderController::LastSolve() const {
  if (shown_.solves <= practiceStart_) return {};
  const std::vector<progress::SolveRecord> recent = progress::SolveRecords::Recent();
  if (recent.empty() || recent.back().mode != GameModeType::PRACTICE) return {};
  return ParText::Of(progress::SolveTotals::Of({recent.back()})).text;
}

void PlayHeaderController::OnUpdate() {
  const State now = Now();
  if (!first_ && now == shown_) return;
  // Practice's line counts the solves from the moment practice began.
  if (now.mode == static_cast<int>(GameModeType::PRACTICE) && (first_ || shown_.mode != now.mode))
    practiceStart_ = now.solves;
  first_ = false;
  shown_ = now;
  Show(now);
}

void PlayHeaderController::Show(const State& s) {
  const auto type = static_cast<GameModeType>(s.mode);
  const bool sequence = type == GameModeType::NORMAL, survival = type == GameModeType::SURVIVAL,
             practice = type == GameModeType::PRACTICE, daily = type == GameModeType::DAILY;
  if (column) column->SetActive(sequence || survival || practice || daily);
  if (practiceHeader) practiceHeader->SetActive(practice);
  const std::string moves = std::to_string(s.moves);
  const auto set = [](engine::UiText* label, std::string text) {
    if (label) label->text = std::move(text);
  };
  if (sequence) {
    set(caption, LanguageSettings::Translate("PICTURE"));
    set(value, std::to_string(s.picture) + "/" + std::to_string(s.pictures));
    set(line, LanguageSettings::Format("MOVES: {0}", {moves}));
  } else if (survival) {
    set(caption, LanguageSettings::Translate("SOLVED"));
    set(value, std::to_string(s.solved));
    set(line, LanguageSettings::Format("MOVES: {0}", {moves}));
  } else if (daily) {
    // The fewest moves possible beside the stopwatch, and the moves made.
    set(caption, LanguageSettings::Translate("BEST POSSIBLE"));
    set(value, std::to_string(s.solved));
    set(line, LanguageSettings::Format("MOVES: {0}", {moves}));
  } else if (practice) {
    // No clock: the moves stand beside the count of practice's solved pictures.
    set(caption, LanguageSettings::Translate("MOVES"));
    set(value, moves);
    set(line, LastSolve());
    set(practiceCaption, LanguageSettings::Translate("PICTURES SOLVED"));
    set(practiceCount, std::to_string(s.solved));
  }
}

}  // namespace mavrel::ui
