// The board model: a square grid of tiles with cyclic row and column shifts and the order test.
#pragma once

#include <memory>
#include <vector>

#include "model/BoardRules.h"
#include "model/LevelDefinition.h"

namespace mavrel::model {

// One tile of a board: where it stands and which picture part it shows (0 or less: background).
class GridTile {
 public:
  int row = 0;
  int column = 0;
  int typeNumber = 0;

  GridTile(int row, int column, int typeNumber) : row(row), column(column), typeNumber(typeNumber) {}
  // A new tile with the same three values.
  GridTile Clone() const { return GridTile(row, column, typeNumber); }
};

// The board owns its tiles. Every tile is held twice, once in its row line and once in its column
// line: rows()[r][c] and columns()[c][r] are the same object, and its `row` and `column` fields equal
// that slot after every operation. A board is movable but not copyable (use Clone for a snapshot);
// moving it keeps the tile objects where they are.
class Grid {
 public:
  // One row or column: `size` slots, empty (nullptr) where no tile was added yet.
  using Line = std::vector<const GridTile*>;

  // An empty board of the given side length; throws std::invalid_argument when size < 1.
  explicit Grid(int size);
  Grid(Grid&&) noexcept = default;
  Grid& operator=(Grid&&) noexcept = default;
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  // Adds a copy of every tile, in list order (a later tile for the same slot replaces the earlier
  // one); throws std::out_of_range for a tile outside the board. Returns the board itself.
  Grid& Initialize(const std::vector<GridTile>& tiles);
  // Remembers the definition and fills every slot with a fresh tile from it, row by row; used again
  // on an existing board it replaces every tile (pointers to the old tiles become invalid).
  // Throws std::invalid_argument when the definition is empty or of another size.
  Grid& Initialize(std::shared_ptr<const LevelDefinition> levelDefinition);
  // A new board of the definition's size, initialised from it.
  static Grid FromLevel(std::shared_ptr<const LevelDefinition> levelDefinition);
  // A new board of side `size` with a tile of each type number, row by row (as TypeNumbers gives
  // them); throws std::invalid_argument when there are not size * size of them.
  static Grid FromTypeNumbers(int size, const std::vector<int>& typeNumbers);

  // A deep copy: shares no tile with this board and has no level definition.
  Grid Clone() const;

  // Shifts row `row` cyclically by `steps` (positive: towards higher columns, wrapping to 0); any
  // integer is accepted (6 on a 4-board acts as 2, -1 as 3). Allocates nothing.
  // Throws std::out_of_range when the row is outside the board.
  void MoveRow(int row, int steps);
  // The same along one column (positive: towards higher rows).
  void MoveColumn(int column, int steps);
  // Applies one move of the board's rules (a row or a column, as MoveRow and MoveColumn do); allocates
  // nothing. Throws std::out_of_range when the move's line is outside the board.
  void Apply(const BoardMove& move);

  // Whether applying the move would change the picture this board shows (MoveChangesPicture: a
  // picture part of the line would land where another stood); reads the moved line only. Throws
  // std::out_of_range when the move's line is outside the board.
  bool MoveChangesPicture(const BoardMove& move) const;

  // True when this board shows the target's picture: every target tile with a type number above 0
  // finds a tile of the same type number at its place here. Background tiles of the target are
  // wildcards, and tiles of equal type number are interchangeable. An empty slot here matches only
  // target background.
  bool IsInSameOrder(const Grid& targetGrid) const;

  int size() const { return size_; }
  // rows()[r] is row r by column; columns()[c] is column c by row. A line is empty until a tile of
  // it is added; both have `size` entries.
  const std::vector<Line>& rows() const { return rows_; }
  const std::vector<Line>& columns() const { return columns_; }
  // The tile at (row, column), or nullptr when the slot is empty or outside the board.
  const GridTile* At(int row, int column) const;
  // The type number at (row, column), or 0 when the slot is empty or outside the board.
  int TypeNumberAt(int row, int column) const {
    const GridTile* tile = At(row, column);
    return tile ? tile->typeNumber : 0;
  }
  // The definition the board was last initialised from; empty for a board built from tiles or cloned.
  const std::shared_ptr<const LevelDefinition>& levelDefinition() const { return levelDefinition_; }
  // Every slot's type number row by row (0 for an empty slot), e.g. for saving a game.
  std::vector<int> TypeNumbers() const;

 private:
  void addToGrid(std::unique_ptr<GridTile> gridTile);
  // Shifts the move's line of `moving` in place and tells the tiles and the `updating` map where they
  // now stand.
  void ShiftItems(std::vector<Line>& moving, std::vector<Line>& updating, const BoardMove& move);
  // Drops owned tiles that no slot refers to any more.
  void ReleaseReplacedTiles();

  int size_;
  std::vector<Line> rows_;
  std::vector<Line> columns_;
  std::vector<std::unique_ptr<GridTile>> tiles_;  // the owned tile objects
  std::shared_ptr<const LevelDefinition> levelDefinition_;
};

}  // namespace mavrel::model
