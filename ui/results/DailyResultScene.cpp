#include "ui/results/DailyResultScene.h"

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "audio/SoundManager.h"
#include "engine/Clock.h"
#include "game/Counter.h"
#include "game/DailyGameMode.h"
#include "game/GameController.h"
#include "model/DailyPuzzle.h"
#include "progress/DailyPuzzleStats.h"
#include "services/FacebookController.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using audio::LanguageSettings;

namespace {
const game::DailyGameMode* Played() {
  if (!game::GameController::IsInstantiated()) return nullptr;
  return dynamic_cast<const game::DailyGameMode*>(game::GameController::Instance().gameMode().get());
}
void Set(engine::UiText* label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

std::string DailyResultScene::ShareLine() {
  using progress::DailyPuzzleStats;
  const std::optional<engine::DateTime> day = DailyPuzzleStats::LastPlayed();
  const int moves = DailyPuzzleStats::resultMoves.Get();
  if (!day || moves <= 0) return "";
  return game::DailyGameMode::ShareLine(*day, moves, DailyPuzzleStats::resultPar.Get(), DailyPuzzleStats::resultSeconds.Get());
}

void DailyResultScene::BeforeDisplay() {
  noteKey_.clear();
  if (pressGuard) pressGuard->Hold();
  Refresh();
  if (headingAnim && headingAnim->HasState(SLIDE_IN_STATE)) headingAnim->Play(SLIDE_IN_STATE);
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToLevelCompleted();
}

void DailyResultScene::Refresh() {
  const game::DailyGameMode* mode = Played();
  const int moves = mode ? mode->Moves() : 0, par = mode ? mode->Par() : 0;
  const bool perfect = mode && mode->Solved() && moves <= par;
  const engine::DateTime day = mode && mode->Puzzle() ? mode->Puzzle()->date : engine::Clock::Now();
  Set(dateText, model::DateText(day));
  Set(verdictText, LanguageSettings::Translate(perfect ? "PERFECT!" : "SOLVED!"));
  if (verdictText) verdictText->color = perfect ? kit::MINT : kit::AMBER;
  Set(movesText, LanguageSettings::Format("{0} MOVES · BEST {1}", {std::to_string(moves), std::to_string(par)}));
  Set(timeText, game::StopwatchCounter::Text(mode ? mode->Seconds() : 0));
  const progress::DailyPuzzleStats::Today today = progress::DailyPuzzleStats::On(engine::Clock::Now());
  Set(streakText, LanguageSettings::Format("DAY STREAK: {0}", {std::to_string(today.streak)}));
  Set(scoredText, LanguageSettings::Translate(mode && mode->Scored() ? "TODAY'S SCORE" : "REPLAY · NOT SCORED"));
  if (shareButton) shareButton->SetActive(!ShareLine().empty());
  Set(shareNote, noteKey_.empty() ? "" : LanguageSettings::Translate(noteKey_));
}

void DailyResultScene::UI_DailyResult_ShareButton() {
  const std::string line = ShareLine();
  if (line.empty()) return;
  const services::ShareResult result = services::FacebookController::ShareText(line);
  noteKey_ = result.linkCopied ? "COPIED, READY TO PASTE" : "NOTHING COULD BE COPIED";
  Refresh();
}

void DailyResultScene::UI_DailyResult_ReplayButton() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().RestartSequence();
}

void DailyResultScene::UI_DailyResult_MenuButton() {
  audio::SoundManager::PlayBackButtonClick();
  if (game::GameController::IsInstantiated()) game::GameController::Instance().UI_LevelCompleted_BackToMenu();
}

}  // namespace mavrel::ui
