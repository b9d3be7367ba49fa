// One picture on the board: its target and shuffled boards, their tiles, and the drag of one line.
#pragma once

#include <memory>

#include "board/TileContainer.h"
#include "engine/Math.h"
#include "model/Grid.h"
#include "model/LevelDefinition.h"

namespace mavrel::board {

class TileCreator;

class GridController {
 public:
  static constexpr int DEFAULT_GRID_SIZE = 4;
  // The allowance added when a drag is turned into whole steps.
  static constexpr float TILE_MOVE_PADDING_TO_NEAREST_FULL = 0.6f;
  // The size of one tile, in board units, on a 4 by 4 board.
  static constexpr engine::Vec2 DEFAULT_TILE_SIZE{1, 1};

  // Builds both boards at the target's size; throws std::invalid_argument when either definition is
  // missing or the shuffle is of another size than the target.
  GridController(std::shared_ptr<const model::LevelDefinition> targetGrid,
                 std::shared_ptr<const model::LevelDefinition> shuffledGrid, TileCreator* tileCreator);

  // The solved picture, or the shuffled board, at the small tile scale.
  void DisplayTarget();
  void DisplayShuffled();

  // Every tile back to the pool, then one tile object per slot of `grid` at the full tile scale.
  void Spawn(const model::Grid& grid);
  void SpawnRow(const model::Grid& grid, int row);
  void SetScale(engine::Vec3 newScale);
  void ReleaseGrid();

  void HighLightRow(int row, bool hightlight);
  void HighLightColumn(int column, bool hightlight);
  bool IsInCorrectOrder() const;

  // Starts a drag of row (row true) or column `key`.
  void InitMovement(bool row, int key);
  // Moves the dragged line by `delta` board units (positive: towards lower indices).
  void Move(float delta);
  // The move the drag under way amounts to: the dragged line's summed movement in whole steps, a
  // row when `isRow`; a move of no steps before the first drag or after OverwriteShuffled.
  model::BoardMove DraggedMove(bool isRow) const;
  // Steps for a drag of `delta` on tiles of `tileScale` (the sign is inverted: see Move).
  static int CalculateStepsMoved(float delta, float tileScale);

  // Read-only: the shuffled board changes only through the board's one commit
  // (GridControllerBehaviour::CommitMove) or OverwriteShuffled.
  const model::Grid& targetGrid() const { return targetGrid_; }
  const model::Grid& shuffledGrid() const { return shuffledGrid_; }
  // Shared so that a board animation can keep the tiles it scales alive.
  const std::shared_ptr<RowTileContainer>& rows() const { return rows_; }
  const std::shared_ptr<ColumnTileContainer>& columns() const { return columns_; }
  // The dragged line's container (a copy of rows or columns), or nullptr before the first drag.
  TileContainer* activeContainer() const { return activeContainer_; }
  int activeKey() const { return activeKey_; }
  float movementDelta() const { return movementDelta_; }
  TileCreator* tileCreator() const { return tileCreator_; }

 private:
  friend class GridControllerBehaviour;
  // Makes the move on the shuffled board (the commit's shift).
  void Apply(const model::BoardMove& move) { shuffledGrid_.Apply(move); }
  // Replaces the shuffled board (a tutorial step starts again) and shows it; a drag in progress is
  // forgotten (it moves nothing more and changes nothing when released).
  void OverwriteShuffled(const model::LevelDefinition& newShuffled);
  void OverwriteShuffled(std::shared_ptr<const model::LevelDefinition> newShuffled);

  TileCreator* tileCreator_;
  std::shared_ptr<RowTileContainer> rows_;
  std::shared_ptr<ColumnTileContainer> columns_;
  // The drag copies rows or columns into these, made once, so a drag allocates nothing.
  RowTileContainer activeRows_;
  ColumnTileContainer activeColumns_;
  TileContainer* activeContainer_ = nullptr;
  int activeKey_ = 0;
  model::Grid targetGrid_;
  model::Grid shuffledGrid_;
  float movementDelta_ = 0;
};

}  // namespace mavrel::board
