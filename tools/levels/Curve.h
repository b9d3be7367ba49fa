// How hard each sequence is to finish in time: the fewest moves its pictures' shuffles need against
// the clock the run gives, sequence by sequence, and the chart of it.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/Content.h"

namespace mavrel::tools {

struct SequenceLoad {
  int number = 0;
  std::vector<int> pictures;   // picture numbers in play order
  std::vector<int> moves;      // fewest moves of each picture's shuffles (exact: check proves every shuffle)
  std::vector<int> hardMoves;  // the same in hard mode (the difficulty two higher, or the hardest there is)
  int totalMoves = 0;
  int totalHardMoves = 0;
  float clock = 0;             // seconds: the sequence's time, with the bonus for every picture solved but the last

  // Moves a second the clock asks for: how hard the run is to finish.
  double Load() const { return clock > 0 ? totalMoves / clock : 0; }
};

// Every sequence the normal mode plays, in number order; the first, the tutorial, plays arrangements
// of its own without a clock and is left out.
std::vector<SequenceLoad> SequenceLoads();

// A sequence may ask for fewer moves a second than the one before it, but by no more than this share
// of the earlier one's: a little rest after a harder run reads as pace, a deeper drop as a sequence in
// the wrong place.
constexpr double EASIER_MARGIN = 0.10;

// Each sequence whose load falls below the one before it by more than EASIER_MARGIN, reported on its
// file and naming the other.
void CheckCurve(const std::string& dir, std::vector<Problem>& problems);

// A PNG chart of SequenceLoads(), drawn with the game's renderer: per sequence a stacked bar of its
// pictures' moves, the hard mode's total and the clock; false with the reason in `error`.
bool WriteCurvePlot(const std::vector<SequenceLoad>& loads, const std::string& path, std::string& error);

}  // namespace mavrel::tools
