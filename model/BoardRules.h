// The rules of the board, written once for every way a board is held: one move (a row or column
// shifted cyclically) and one order test (does the board show the target's picture).
//
// A board here is anything that can name what stands at (row, column): the game's `Grid` with its
// tile objects, the solver's row-by-row type-number lists, or a table the solver builds from
// `BoardMove::Destination` for its packed states. Every one of them moves and compares through
// these few functions, so they cannot disagree about what a move does or when a picture is whole.
#pragma once

#include <numeric>
#include <string>
#include <utility>

namespace mavrel::model {

// Whether a type number shows a picture part (above 0). Anything else is background: on the target
// it is a wildcard that the order test does not look at.
constexpr bool IsPicturePart(int typeNumber) { return typeNumber > 0; }

// The number of places, 0 to size - 1 towards higher indices, that a shift by `steps` amounts to on
// a line of `size` places (size 1 or more): 6 on 4 is 2, -1 is 3, -5 is 3. Any int is accepted.
constexpr int NormalizeSteps(int steps, int size) {
  int r = steps % size;  // truncating, so it keeps the sign of `steps`
  return r < 0 ? r + size : r;
}

// The place along a line of `size` places where the entry at `place` stands after a shift of `places`
// (both 0 to size - 1) towards higher indices; the entry that passes the last place wraps to place 0.
constexpr int ShiftedPlace(int place, int places, int size) {
  int shifted = place + places;
  return shifted < size ? shifted : shifted - size;
}

// One place of a board.
struct BoardSlot {
  int row = 0;
  int column = 0;

  bool operator==(const BoardSlot&) const = default;
};

// One move, as a value: row or column `index` shifted cyclically by `steps` places, positive towards
// higher indices (the tile leaving the last place comes back at place 0), negative towards lower.
// Any step count is a valid move; steps of 0 or a multiple of the size leave the board as it is.
struct BoardMove {
  bool column = false;  // false: a row, whose tiles change column; true: a column, whose tiles change row
  int index = 0;
  int steps = 0;

  bool operator==(const BoardMove&) const = default;

  // Whether the moved line lies on a board of this size.
  constexpr bool Fits(int size) const { return index >= 0 && index < size; }
  // The steps as 0 to size - 1 places towards higher indices.
  constexpr int Places(int size) const { return NormalizeSteps(steps, size); }
  // The steps in the shorter direction, forward on a tie: 3 on a 4-board is -1, 2 stays 2.
  constexpr int SignedSteps(int size) const {
    int k = Places(size);
    return k * 2 > size ? k - size : k;
  }
  // The same move with its steps as Places(size).
  constexpr BoardMove Normalized(int size) const { return {column, index, Places(size)}; }
  // The move that undoes this one, with its steps as 0 to size - 1 places.
  constexpr BoardMove Inverse(int size) const { return {column, index, (size - Places(size)) % size}; }

  // The place along the line where the tile at place `place` (0 to size - 1) stands after the move.
  constexpr int PlaceAfter(int size, int place) const { return ShiftedPlace(place, Places(size), size); }
  // The board slot of place `place` along the moved line.
  constexpr BoardSlot SlotAt(int place) const {
    return column ? BoardSlot{place, index} : BoardSlot{index, place};
  }
  // Where the tile at `slot` stands after the move; slots off the moved line keep their tile.
  constexpr BoardSlot Destination(int size, BoardSlot slot) const {
    if ((column ? slot.column : slot.row) != index) return slot;
    return SlotAt(PlaceAfter(size, column ? slot.row : slot.column));
  }

  // "row 2 -1", "column 0 +2": the line and SignedSteps(size).
  std::string ToString(int size) const {
    int s = SignedSteps(size);
    return std::string(column ? "column " : "row ") + std::to_string(index) + " " + (s >= 0 ? "+" : "") +
           std::to_string(s);
  }
};

// Applies a move to any board of side `size`: `cellAt(row, column)` returns a reference to what stands
// in that slot (a tile pointer, a type number). Only the slots of the moved line are touched, in
// place, and nothing is allocated. The move's line must lie on the board (BoardMove::Fits).
template <typename CellAt>
constexpr void ApplyMove(int size, const BoardMove& move, CellAt&& cellAt) {
  const int places = move.Places(size);
  if (places == 0) return;
  auto at = [&](int place) -> decltype(auto) {
    BoardSlot slot = move.SlotAt(place);
    return cellAt(slot.row, slot.column);
  };
  // A cyclic shift splits the line into gcd(size, places) cycles; each is walked once, carrying the
  // entry that is to be put down next.
  const int cycles = std::gcd(size, places);
  for (int start = 0; start < cycles; ++start) {
    auto carried = at(start);
    for (int place = ShiftedPlace(start, places, size);; place = ShiftedPlace(place, places, size)) {
      using std::swap;
      swap(carried, at(place));
      if (place == start) break;
    }
  }
}

// Whether a move changes what a board of side `size` shows, as the order test sees it: true when a
// picture part of the moved line lands where another type number stood, so that the board after
// the move is no longer in the order of the board before (IsInOrder with the board before as the
// target). Only the moved line is read; `boardAt(row, column)` returns the type number there (an
// empty slot answers 0), and the move's line must lie on the board.
template <typename BoardAt>
constexpr bool MoveChangesPicture(int size, const BoardMove& move, BoardAt&& boardAt) {
  const int places = move.Places(size);
  if (places == 0) return false;
  auto typeAt = [&](int place) {
    BoardSlot slot = move.SlotAt(place);
    return boardAt(slot.row, slot.column);
  };
  for (int place = 0; place < size; ++place) {
    const int here = typeAt(place);
    // After the move `place` holds what stood `places` before it along the line.
    if (IsPicturePart(here) && typeAt(ShiftedPlace(place, size - places, size)) != here) return true;
  }
  return false;
}

// The order test on any pair of boards: true when every slot of the target (side `size`) that holds
// a picture part holds a tile of that same type number on the board. Target background is a
// wildcard, whatever the board shows there, and tiles of equal type number are interchangeable,
// since only type numbers are compared. `targetAt(row, column)` and `boardAt(row, column)` return
// the type number in that slot (an empty slot answers 0).
template <typename TargetAt, typename BoardAt>
constexpr bool IsInOrder(int size, TargetAt&& targetAt, BoardAt&& boardAt) {
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const int wanted = targetAt(row, column);
      if (IsPicturePart(wanted) && boardAt(row, column) != wanted) return false;
    }
  }
  return true;
}

}  // namespace mavrel::model
