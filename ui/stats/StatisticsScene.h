// The statistics page, opened from the mode menu: per mode its record, the pictures solved, the
// perfect solves and the time played, and two charts of the last solves (their times, and their
// moves over the fewest possible), so that a player sees at a glance whether they improve. It
// reads only the store; with nothing played yet it shows an invitation to the first game instead.
#pragma once

#include <functional>
#include <vector>

#include "core/LanguageMessages.h"
#include "engine/Node.h"
#include "engine/ui/UiText.h"
#include "ui/kit/TorvanePanel.h"
#include "ui/stats/StatisticsChart.h"
#include "ui/stats/StatisticsFigures.h"

namespace mavrel::ui {

class StatisticsScene : public TorvanePanel<StatisticsScene>, public game::LanguageChangedMessage {
 public:
  // One row of the table per mode.
  struct Row {
    engine::Node* node = nullptr;
    engine::UiText* title = nullptr;
    engine::UiText* record = nullptr;
    engine::UiText* solved = nullptr;
    engine::UiText* perfect = nullptr;
    engine::UiText* time = nullptr;
  };
  std::vector<Row> rows;
  engine::Node* filled = nullptr;  // the table and the charts
  engine::Node* empty = nullptr;   // the invitation to play
  StatisticsChart* timesChart = nullptr;
  StatisticsChart* movesChart = nullptr;
  // "NO SOLVES YET" over a chart with nothing to draw.
  engine::Node* timesNote = nullptr;
  engine::Node* movesNote = nullptr;

  // Where the figures come from (the store, unless a test gives its own).
  std::function<StatisticsFigures()> readFigures = [] { return ReadStatisticsFigures(); };

  // The page for these figures, in the player's language.
  void Show(const StatisticsFigures& figures);
  const StatisticsFigures& Figures() const { return figures_; }
  void OnLanguageChangedMessage(int) override { Show(figures_); }

  // The back button (and the back key): the scene it was opened from.
  static void UI_Statistics_BackButtonClick();
  // The empty page's play button: the sequence menu, where the first game is.
  static void UI_Statistics_PlayButtonClick();

 protected:
  void BeforeDisplay() override { Show(readFigures()); }

 private:
  StatisticsFigures figures_;
};

}  // namespace mavrel::ui
