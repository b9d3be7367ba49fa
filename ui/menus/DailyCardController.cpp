#include "ui/menus/DailyCardController.h"

#include <memory>

#include "audio/LanguageSettings.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "game/Counter.h"
#include "game/DailyGameMode.h"
#include "game/GameController.h"
#include "model/DailyPuzzle.h"
#include "progress/DailyPuzzleStats.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using audio::LanguageSettings;

void DailyCardController::OnUpdate() {
  const std::string date = model::DateText(engine::Clock::Now());
  if (date != shownDate_ || engine::Prefs::Current().ChangeCount() != shownChanges_ ||
      LanguageSettings::getLanguage() != shownLanguage_)
    Refresh();
}

void DailyCardController::Refresh() {
  const engine::DateTime now = engine::Clock::Now();
  shownDate_ = model::DateText(now);
  shownChanges_ = engine::Prefs::Current().ChangeCount();
  shownLanguage_ = LanguageSettings::getLanguage();
  const progress::DailyPuzzleStats::Today today = progress::DailyPuzzleStats::On(now);
  if (dayText) dayText->text = std::to_string(now.day);
  if (dateText) dateText->text = shownDate_;
  if (recordText) {
    recordText->text = today.solved ? LanguageSettings::Format("{0} MOVES · {1}", {std::to_string(today.moves),
                                                                                   game::StopwatchCounter::Text(today.seconds)})
                                    : LanguageSettings::Format("DAY STREAK: {0}", {std::to_string(today.streak)});
  }
  if (solvedBadge) solvedBadge->SetActive(today.solved);
  if (playIcon) playIcon->sprite = kit::Art(today.canScore ? "Icons/play" : "Icons/restart");
}

void DailyCardController::UI_OnDailyModeSelected() {
  auto mode = std::make_shared<game::DailyGameMode>();
  mode->InitGameMode(nullptr);
  mode->CreateNew();
  if (!mode->Puzzle()) return;  // said in the log; the card stays where it is
  game::GameController::Instance().StartMode(mode);
}

}  // namespace mavrel::ui
