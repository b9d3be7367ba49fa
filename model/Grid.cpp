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
  scratch_.reserve(size_);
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

void Grid::MoveRow(int row, int steps) {
  if (row < 0 || row >= size_)
    throw std::out_of_range("row " + std::to_string(row) + " is outside a board of size " + std::to_string(size_));
  ShiftItems(rows_, columns_, row, steps, true);
}

void Grid::MoveColumn(int column, int steps) {
  if (column < 0 || column >= size_)
    throw std::out_of_range("column " + std::to_string(column) + " is outside a board of size " +
                            std::to_string(size_));
  ShiftItems(columns_, rows_, column, steps, false);
}

void Grid::ShiftItems(std::vector<Line>& moving, std::vector<Line>& updating, int index, int steps,
                      bool updateColumn) {
  Line& line = moving[index];
  if (line.empty()) return;  // no tile in this line yet
  // C++ `%` truncates and keeps the sign of `steps`, so -1 % 4 is -1; resolveNewLocation lifts it.
  int r = resolveNewLocation(steps % size_);
  scratch_.assign(size_, nullptr);
  for (int k = 0; k < size_; ++k) {
    int n = (k + r) % size_;
    const GridTile* tile = line[k];
    scratch_[n] = tile;
    if (!tile) continue;
    // The board owns its tiles; the lines only hold them read-only for outside readers.
    GridTile* owned = const_cast<GridTile*>(tile);
    if (updateColumn)
      owned->column = n;
    else
      owned->row = n;
    Line& other = updating[n];
    if (other.empty()) other.assign(size_, nullptr);
    other[index] = tile;
  }
  line.swap(scratch_);
}

bool Grid::IsInSameOrder(const Grid& targetGrid) const {
  for (const Line& row : targetGrid.rows_) {
    for (const GridTile* t : row) {
      if (!t || t->typeNumber <= 0) continue;
      const GridTile* mine = At(t->row, t->column);
      if (!mine || mine->typeNumber != t->typeNumber) return false;
    }
  }
  return true;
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
    for (int c = 0; c < size_; ++c) {
      const GridTile* tile = At(r, c);
      values.push_back(tile ? tile->typeNumber : 0);
    }
  return values;
}

}  // namespace mavrel::model
