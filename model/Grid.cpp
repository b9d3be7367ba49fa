#include "model/Grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace mavrel::model {

Grid::Grid(int size) : size_(size) {
  if (size < 1) throw std::invalid_argument("a board needs a size of 1 or more, not " + std::to_string(size));
  rows_.resize(size_);
  columns_.resize(size_);
}

Grid& Grid::Initialize(const std::vector<GridTile>& tiles) {
  for (const GridTile& tile : tiles) {
    if (tile.row < 0 || tile.row >= size_ || tile.column < 0 || tile.column >= size_)
      throw std::out_of_range("tile (" + std::to_string(tile.row) + ", " + std::to_string(tile.column) +
                              ") is outside a board of size " + std::to_string(size_));
  }
  for (const GridTile& tile : tiles) addToGrid(std::make_unique<GridTile>(tile));
  ReleaseReplacedTiles();
  return *this;
}

Grid& Grid::Initialize(std::shared_ptr<const LevelDefinition> levelDefinition) {
  if (!levelDefinition) throw std::invalid_argument("a board cannot be initialised from an empty level definition");
  if (levelDefinition->size() != size_)
    throw std::invalid_argument("level " + std::to_string(levelDefinition->levelNumber()) + " has size " +
                                std::to_string(levelDefinition->size()) + ", the board " + std::to_string(size_));
  levelDefinition_ = std::move(levelDefinition);
  for (int i = 0; i < size_; ++i)
    for (int j = 0; j < size_; ++j) addToGrid(std::make_unique<GridTile>(i, j, levelDefinition_->tiles(i, j)));
  ReleaseReplacedTiles();
  return *this;
}

Grid Grid::FromLevel(std::shared_ptr<const LevelDefinition> levelDefinition) {
  if (!levelDefinition) throw std::invalid_argument("a board cannot be initialised from an empty level definition");
  Grid grid(levelDefinition->size());
  grid.Initialize(std::move(levelDefinition));
  return grid;
}

Grid Grid::FromTypeNumbers(int size, const std::vector<int>& typeNumbers) {
  Grid grid(size);
  if (typeNumbers.size() != static_cast<size_t>(size) * size)
    throw std::invalid_argument("a board of size " + std::to_string(size) + " needs " + std::to_string(size * size) +
                                " type numbers, not " + std::to_string(typeNumbers.size()));
  std::vector<GridTile> tiles;
  tiles.reserve(typeNumbers.size());
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) tiles.emplace_back(r, c, typeNumbers[static_cast<size_t>(r * size + c)]);
  grid.Initialize(tiles);
  return grid;
}

void Grid::addToGrid(std::unique_ptr<GridTile> gridTile) {
  const GridTile* tile = gridTile.get();
  Line& row = rows_[tile->row];
  if (row.empty()) row.assign(size_, nullptr);
  Line& column = columns_[tile->column];
  if (column.empty()) column.assign(size_, nullptr);
  row[tile->column] = tile;
  column[tile->row] = tile;
  tiles_.push_back(std::move(gridTile));
}

void Grid::ReleaseReplacedTiles() {
  size_t slots = static_cast<size_t>(size_) * size_;
  if (tiles_.size() <= slots) {
    // Cheap check first: with no more tiles than slots, nothing was replaced unless a slot repeats.
    size_t filled = 0;
    for (const Line& row : rows_)
      for (const GridTile* tile : row) filled += tile != nullptr;
    if (filled == tiles_.size()) return;
  }
  std::unordered_set<const GridTile*> used;
  for (const Line& row : rows_)
    for (const GridTile* tile : row)
      if (tile) used.insert(tile);
  std::erase_if(tiles_, [&](const std::unique_ptr<GridTile>& t) { return !used.contains(t.get()); });
}

Grid Grid::Clone() const {
  std::vector<GridTile> copies;
  copies.reserve(tiles_.size());
  for (const Line& row : rows_)
    for (const GridTile* tile : row)
      if (tile) copies.push_back(tile->Clone());
  Grid clone(size_);
  clone.Initialize(copies);
  return clone;
}

void Grid::MoveRow(int row, int steps) { Apply(BoardMove{false, row, steps}); }

void Grid::MoveColumn(int column, int steps) { Apply(BoardMove{true, column, steps}); }

void Grid::Apply(const BoardMove& move) {
  if (!move.Fits(size_))
    throw std::out_of_range(std::string(move.column ? "column " : "row ") + std::to_string(move.index) +
                            " is outside a board of size " + std::to_string(size_));
  if (move.column)
    ShiftItems(columns_, rows_, move);
  else
    ShiftItems(rows_, columns_, move);
}

void Grid::ShiftItems(std::vector<Line>& moving, std::vector<Line>& updating, const BoardMove& move) {
  Line& line = moving[move.index];
  if (line.empty()) return;  // no tile in this line yet
  // The line's own entry for slot (row, column) is at the place along it.
  ApplyMove(size_, move, [&](int row, int column) -> const GridTile*& { return line[move.column ? row : column]; });
  // Every place, empty ones too, tells the crossing line what now stands there, so that no crossing
  // line keeps a tile that has left it.
  for (int n = 0; n < size_; ++n) {
    const GridTile* tile = line[n];
    Line& other = updating[n];
    if (tile) {
      // The board owns its tiles; the lines only hold them read-only for outside readers.
      GridTile* owned = const_cast<GridTile*>(tile);
      (move.column ? owned->row : owned->column) = n;
      if (other.empty()) other.assign(size_, nullptr);
    } else if (other.empty()) {
      continue;  // an empty crossing line already holds nothing here
    }
    other[move.index] = tile;
  }
}

bool Grid::MoveChangesPicture(const BoardMove& move) const {
  if (!move.Fits(size_))
    throw std::out_of_range(std::string(move.column ? "column " : "row ") + std::to_string(move.index) +
                            " is outside a board of size " + std::to_string(size_));
  return model::MoveChangesPicture(size_, move, [&](int row, int column) { return TypeNumberAt(row, column); });
}

bool Grid::IsInSameOrder(const Grid& targetGrid) const {
  return IsInOrder(
      targetGrid.size_, [&](int row, int column) { return targetGrid.TypeNumberAt(row, column); },
      [&](int row, int column) { return TypeNumberAt(row, column); });
}

const GridTile* Grid::At(int row, int column) const {
  if (row < 0 || row >= size_ || column < 0 || column >= size_) return nullptr;
  const Line& line = rows_[row];
  return line.empty() ? nullptr : line[column];
}

std::vector<int> Grid::TypeNumbers() const {
  std::vector<int> values;
  values.reserve(static_cast<size_t>(size_) * size_);
  for (int r = 0; r < size_; ++r)
    for (int c = 0; c < size_; ++c) values.push_back(TypeNumberAt(r, c));
  return values;
}

}  // namespace mavrel::model
