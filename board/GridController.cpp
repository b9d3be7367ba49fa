#include "board/GridController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "board/TileCreator.h"

namespace mavrel::board {

namespace {
int SizeOf(const std::shared_ptr<const model::LevelDefinition>& target) {
  if (!target) throw std::invalid_argument("The picture has no target arrangement");
  return target->size();
}
}  // namespace

GridController::GridController(std::shared_ptr<const model::LevelDefinition> targetGrid,
                               std::shared_ptr<const model::LevelDefinition> shuffledGrid, TileCreator* tileCreator)
    : tileCreator_(tileCreator),
      rows_(std::make_shared<RowTileContainer>(SizeOf(targetGrid))),
      columns_(std::make_shared<ColumnTileContainer>(SizeOf(targetGrid))),
      activeRows_(SizeOf(targetGrid)),
      activeColumns_(SizeOf(targetGrid)),
      targetGrid_(SizeOf(targetGrid)),
      shuffledGrid_(SizeOf(targetGrid)) {
  if (!shuffledGrid) throw std::invalid_argument("Picture " + std::to_string(targetGrid->levelNumber()) + " has no shuffle");
  if (shuffledGrid->size() != targetGrid->size())
    throw std::invalid_argument("The shuffle of picture " + std::to_string(targetGrid->levelNumber()) + " is " +
                                std::to_string(shuffledGrid->size()) + " by " + std::to_string(shuffledGrid->size()) +
                                ", the picture " + std::to_string(targetGrid->size()) + " by " +
                                std::to_string(targetGrid->size()));
  targetGrid_.Initialize(std::move(targetGrid));
  shuffledGrid_.Initialize(std::move(shuffledGrid));
}

void GridController::DisplayTarget() {
  Spawn(targetGrid_);
  SetScale(rows_->GetTileSmallScale());
}

void GridController::DisplayShuffled() {
  Spawn(shuffledGrid_);
  SetScale(rows_->GetTileSmallScale());
}

void GridController::OverwriteShuffled(const model::LevelDefinition& newShuffled) {
  OverwriteShuffled(std::make_shared<const model::LevelDefinition>(newShuffled));
}

void GridController::OverwriteShuffled(std::shared_ptr<const model::LevelDefinition> newShuffled) {
  // A drag in progress moved tiles of the board replaced here: it is forgotten.
  activeContainer_ = nullptr;
  movementDelta_ = 0;
  shuffledGrid_.Initialize(std::move(newShuffled));
  DisplayShuffled();
}

void GridController::Spawn(const model::Grid& grid) {
  ReleaseGrid();
  for (int r = 0; r < grid.size(); ++r) SpawnRow(grid, r);
}

void GridController::SpawnRow(const model::Grid& grid, int row) {
  const engine::Vec3 scale = rows_->GetTileScale();
  for (const model::GridTile* tile : grid.rows()[static_cast<size_t>(row)]) {
    if (!tile) continue;
    TileGob gob = TileGob::Create(tile->typeNumber, tile->row, tile->column, scale, tileCreator_);
    rows_->Add(gob, row, tile->column);
    columns_->Add(gob, tile->column, row);
  }
}

void GridController::SetScale(engine::Vec3 newScale) { rows_->SetScale(newScale); }

void GridController::ReleaseGrid() {
  if (tileCreator_) tileCreator_->ReleaseAll();
}

void GridController::HighLightRow(int row, bool hightlight) { rows_->Activate(row, hightlight); }

void GridController::HighLightColumn(int column, bool hightlight) { columns_->Activate(column, hightlight); }

bool GridController::IsInCorrectOrder() const { return shuffledGrid_.IsInSameOrder(targetGrid_); }

void GridController::InitMovement(bool row, int key) {
  activeKey_ = key;
  movementDelta_ = 0;
  if (row) {
    activeRows_.CopyFrom(*rows_);
    activeContainer_ = &activeRows_;
  } else {
    activeColumns_.CopyFrom(*columns_);
    activeContainer_ = &activeColumns_;
  }
}

void GridController::Move(float delta) {
  movementDelta_ += delta;
  if (activeContainer_) activeContainer_->Move(activeKey_, delta);
}

model::BoardMove GridController::DraggedMove(bool isRow) const {
  if (!activeContainer_) return {};
  const engine::Vec3 scale = activeContainer_->GetTileScale();
  return {!isRow, activeKey_, CalculateStepsMoved(movementDelta_, isRow ? scale.x : scale.y)};
}

int GridController::CalculateStepsMoved(float delta, float tileScale) {
  const float p = TILE_MOVE_PADDING_TO_NEAREST_FULL;
  if (delta >= 0) return -static_cast<int>(std::floor(delta / tileScale + p * tileScale));
  return -static_cast<int>(std::ceil(delta / tileScale - p * tileScale));
}

}  // namespace mavrel::board
