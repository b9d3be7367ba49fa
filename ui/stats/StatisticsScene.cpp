#include "ui/stats/StatisticsScene.h"


#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "game/Counter.h"
#include "ui/kit/HistoryApi.h"

namespace mavrel::ui {

using audio::LanguageSettings;

namespace {

void Set(engine::UiText* label, std::string text) {
  if (label) label->text = std::move(text);
}

// A record's text filled with its figures (at most two), in the player's language.
std::string Filled(const std::string& key, const std::vector<std::string>& args) {
  return LanguageSettings::Format(key, {args.size() > 0 ? args[0] : "", args.size() > 1 ? args[1] : ""});
}

}  // namespace

void StatisticsScene::Show(const StatisticsFigures& figures) {
  figures_ = figures;
  const bool nothing = figures.Empty();
  if (filled) filled->SetActive(!nothing);
  if (empty) empty->SetActive(nothing);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const bool shown = i < figures.modes.size();
    if (row.node) row.node->SetActive(shown);
    if (!shown) continue;
    const ModeFigures& mode = figures.modes[i];
    Set(row.title, LanguageSettings::Translate(mode.title));
    Set(row.record, mode.recordFormat.empty() ? "" : Filled(mode.recordFormat, mode.recordArgs));
    Set(row.solved, std::to_string(mode.solved));
    Set(row.perfect, std::to_string(mode.perfect));
    Set(row.time, game::StopwatchCounter::Text(static_cast<float>(mode.seconds)));
  }
  if (timesChart) timesChart->SetValues(figures.solveSeconds);
  if (movesChart) movesChart->SetValues(figures.movesOverBest);
  if (timesNote) timesNote->SetActive(figures.solveSeconds.empty());
  if (movesNote) movesNote->SetActive(figures.movesOverBest.empty());
}

void StatisticsScene::UI_Statistics_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous(game::SceneId::ModeSelectScene);
}

void StatisticsScene::UI_Statistics_PlayButtonClick() { HistoryApi::ChangeTo(game::SceneId::LevelSelectScene); }

}  // namespace mavrel::ui
