// What the statistics page shows, read from the store alone: per mode its record, the pictures
// solved, the perfect solves (in the fewest moves possible) and the time played; and the last
// solves' times and moves over the fewest possible, for the two charts.
#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"

namespace mavrel::ui {

struct ModeFigures {
  std::string title;                    // the mode's name, an English text the page translates
  std::string recordFormat;             // its record, an English text ("BEST RUN: {0}"); empty for none
  std::vector<std::string> recordArgs;  // what fills the record's {0} and {1}
  int solved = 0;
  int perfect = 0;
  double seconds = 0;  // time played
  bool played = false;  // the record holds something (a sequence completed, a best run...)
};

struct StatisticsFigures {
  std::vector<ModeFigures> modes;    // in the mode menu's order
  std::vector<float> solveSeconds;   // the last solves, oldest first
  std::vector<float> movesOverBest;  // the same solves' moves less the fewest possible, where it is known
  // Nothing played yet: no record, no picture solved and no time played in any mode, no solve to chart.
  bool Empty() const;
};

// The figures as the store holds them, with the daily streak as it stands on `now`'s date.
StatisticsFigures ReadStatisticsFigures(const engine::DateTime& now = engine::Clock::Now());

}  // namespace mavrel::ui
