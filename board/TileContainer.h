// Tile objects of the board by line (rows or columns), and the endless look of a dragged line.
//
// Each line is ordered by its coordinate along the line, first = lowest. Moving a line shifts its
// tiles and keeps it padded so that it looks endless: a tile entering at one end is a copy of the
// tile that a cyclic shift brings there, and tiles more than one tile beyond an end go back to the
// pool. The copy is taken from the line itself, which always holds one whole period (gridSize
// tiles in a row without gaps), so the picture stays right for movements of any size in one step
// and for a line that comes to rest anywhere, its start included.
//
// Lines keep room for their padding from the start, so moving and padding never allocate.
#pragma once

#include <memory>
#include <vector>

#include "board/TileGob.h"
#include "engine/Math.h"

namespace mavrel::board {

class TileContainer {
 public:
  using Line = std::vector<TileGob>;

  explicit TileContainer(int gridSize);
  virtual ~TileContainer() = default;
  TileContainer(const TileContainer&) = delete;
  TileContainer& operator=(const TileContainer&) = delete;

  // A movement along the line as a vector of the tile area: (v, 0, 0) for rows, (0, v, 0) for columns.
  virtual engine::Vec3 ToPosition(float positionChange) const = 0;
  // The line's component of a position: x for rows, y for columns.
  virtual float FromPosition(engine::Vec2 position) const = 0;
  // A new empty container of the same kind and size.
  virtual std::unique_ptr<TileContainer> Empty() const = 0;

  // The line for `key`: gridSize empty slots until tiles are added.
  Line& Get(int key);
  const Line& Get(int key) const;
  // Replaces slot `index` of line `key`.
  void Add(const TileGob& tileGob, int key, int index);
  // A new container with its own lines that share this one's tile objects.
  std::unique_ptr<TileContainer> Clone() const;
  // Makes this container's lines equal to `other`'s (same size); reuses its own storage.
  void CopyFrom(const TileContainer& other);

  // Moves every tile of line `key` by -delta along the line, then pads the line.
  void Move(int key, float delta);

  TileGob& GetFirst(int key) { return Get(key).front(); }
  TileGob& GetLast(int key) { return Get(key).back(); }
  // Places `gob` one tile before the first (or after the last), marks it selected and adds it.
  void AddFirst(int key, TileGob gob);
  void AddLast(int key, TileGob gob);
  bool ShouldPadFirst(int key) const;    // first tile at or above firstPosition
  bool ShouldPadLast(int key) const;     // last tile at or below lastPosition
  bool ShouldReleaseFirst(int key) const;  // first tile more than a tile below firstPosition
  bool ShouldReleaseLast(int key) const;   // last tile more than a tile above lastPosition

  // The tile scale along the line.
  float GetSizeOffset() const { return FromPosition(GetTileScale().xy()); }
  // DEFAULT_TILE_SIZE x (4 / gridSize), with z 0.
  engine::Vec3 GetTileScale() const;
  // 0.97 of the tile scale: the resting look with a thin gap between tiles.
  engine::Vec3 GetTileSmallScale() const;
  void SetScale(engine::Vec3 scale);
  // Marks (or unmarks) every tile of line `index` as selected.
  void Activate(int index, bool activate);

  int KeyCount() const { return static_cast<int>(spawnedTiles_.size()); }
  int gridSize() const { return gridSize_; }
  float firstPosition() const { return firstPosition_; }
  float lastPosition() const { return lastPosition_; }
  // The room each line keeps for padding: a line never grows beyond this.
  int LineCapacity() const { return gridSize_ + PADDING_ROOM; }

 protected:
  // Keeps line `key` endless after a move (see the header comment).
  void PadGrid(int key);

 private:
  static constexpr int PADDING_ROOM = 4;
  float Coordinate(const TileGob& gob) const { return FromPosition(gob.LocalPosition().xy()); }

  int gridSize_;
  float firstPosition_;
  float lastPosition_;
  std::vector<Line> spawnedTiles_;
};

// Tiles by row: key = row index, lines run along x.
class RowTileContainer : public TileContainer {
 public:
  using TileContainer::TileContainer;
  engine::Vec3 ToPosition(float positionChange) const override { return {positionChange, 0, 0}; }
  float FromPosition(engine::Vec2 position) const override { return position.x; }
  std::unique_ptr<TileContainer> Empty() const override { return std::make_unique<RowTileContainer>(gridSize()); }
};

// Tiles by column: key = column index, lines run along y.
class ColumnTileContainer : public TileContainer {
 public:
  using TileContainer::TileContainer;
  engine::Vec3 ToPosition(float positionChange) const override { return {0, positionChange, 0}; }
  float FromPosition(engine::Vec2 position) const override { return position.y; }
  std::unique_ptr<TileContainer> Empty() const override { return std::make_unique<ColumnTileContainer>(gridSize()); }
};

}  // namespace mavrel::board
