// What a result says of the moves taken against the fewest possible: "9 MOVES · BEST 6", or
// "PERFECT" when they are equal, in the player's language; nothing when the best is not known.
#pragma once

#include <string>

#include "progress/SolveRecords.h"

namespace mavrel::ui {

struct ParText {
  std::string text;
  bool perfect = false;

  static ParText Of(const progress::SolveTotals& totals);
};

}  // namespace mavrel::ui
