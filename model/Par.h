// A picture's par: the fewest moves that bring its starting board into order.
//
// Every shipped shuffle's difficulty is its exact fewest-moves distance (mavrel-levels check proves
// it for each line), so a start that is a shipped shuffle of its picture has the difficulty of its
// file as par, found by looking it up. Any other start (a continued move challenge, a board the
// tutorial put back) asks the solver, within a search budget that keeps it to a fraction of a
// second; a start beyond it has no known par.
#pragma once

#include <cstddef>
#include <vector>

namespace mavrel::model {

class Grid;

// Arrangements the solver may look at for a start that is no shipped shuffle (about a quarter of a
// second at most; every board up to 9 moves from the pictures' solved order fits in far fewer).
inline constexpr std::size_t PAR_SEARCH_BUDGET = 1'000'000;

// The difficulty of the shipped shuffle of `picture` whose tiles (row by row) are `tiles`, or -1
// when no shuffle of that picture is laid out so.
int ShippedShuffleDifficulty(int picture, const std::vector<int>& tiles);

// The par of `start` on the way to `target` (a board of picture `picture`): the shipped shuffle's
// difficulty, else the solver's fewest moves; -1 when neither knows (no such shuffle, and the
// search gave up within `searchBudget` arrangements or the boards cannot match).
int ParOf(int picture, const Grid& target, const Grid& start, std::size_t searchBudget = PAR_SEARCH_BUDGET);

}  // namespace mavrel::model
