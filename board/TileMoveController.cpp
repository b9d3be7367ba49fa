#include "board/TileMoveController.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileSetup.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Particles.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "core/Globals.h"
#include "input/InputEventUtils.h"
#include "model/Grid.h"
#include "util/FrameRateSetter.h"

namespace mavrel::board {

namespace {

// The tile under the press, or nullptr when the press did not start on a tile.
const TileSetup* TouchedTile(const input::InputEventList& inputEvents) {
  if (inputEvents.empty() || !inputEvents.front()) return nullptr;
  engine::Node* touched = inputEvents.front()->TouchedObject();
  if (!touched || !touched->CompareTag("tile")) return nullptr;
  return touched->GetComponent<TileSetup>();
}

GridController* Controller() {
  if (!GridControllerBehaviour::IsInstantiated()) return nullptr;
  return GridControllerBehaviour::Instance().gridController();
}

}  // namespace

void TileMoveController::OnStart() {
  TouchListener::OnStart();
  OnTouchStart().Add(Handler::Of<&TileMoveController::WhatDidIHit>(*this));
  OnTouchEnd().Add(Handler::Of<&TileMoveController::ReleaseObject>(*this));
  OnTouchMove().Add(Handler::Of<&TileMoveController::MoveTiles>(*this));
  EnableEmitter(false);
}

bool TileMoveController::isTouchingEnabled() { return game::Globals::touchEnabled; }

void TileMoveController::WhatDidIHit(const input::InputEventList& inputEvents) {
  if (!isTouchingEnabled()) {
    engine::Log::Info("Touch not enabled");
    return;
  }
  // A press begins a drag of its own, even when the end of the last one never arrived (the board
  // refused touches meanwhile).
  ResetMovement();
  const TileSetup* tile = TouchedTile(inputEvents);
  if (!tile || !Controller()) return;
  util::FrameRateSetter::High();
  // The trail starts where the finger came down, not where the last drag left it.
  if (psystem) psystem->node().transform().SetPosition(inputEvents.front()->rayHitPoint);
  EnableEmitter(true);
  audio::SoundManager::PlayPickTile();
  ActivateRowAndColumn(*tile);
}

void TileMoveController::ActivateRowAndColumn(const TileSetup& selectedTile) {
  GridController* grid = Controller();
  selectionShown_ = true;
  grid->HighLightRow(selectedTile.row, true);
  grid->HighLightColumn(selectedTile.column, true);
}

void TileMoveController::MoveTiles(const input::InputEventList& inputEvents) {
  const TileSetup* tile = TouchedTile(inputEvents);
  if (!isTouchingEnabled() && tile) {
    ReleaseObject(inputEvents);
    return;
  }
  if (!tile || !Controller()) return;
  const input::InputEvent& event = *inputEvents.front();
  if (!movementStarted) {
    ActivateRowAndColumn(*tile);
    movementStarted = true;
  }
  const engine::Vec2 deltaAfterStart = input::InputEventUtils::GetDeltaAfterStart(event);
  const engine::Vec3 moveDelta = GetScreenDelta(event);
  if (IsMovingRow(deltaAfterStart)) MoveRow(*tile, moveDelta.x);
  else MoveColumn(*tile, moveDelta.y);
  EnableEmitter(Raycast(event));
}

bool TileMoveController::IsMovingRow(engine::Vec2 deltaAfterStart) const {
  if (isMovingRow) return true;
  if (isMovingColumn) return false;
  return std::abs(deltaAfterStart.x) > std::abs(deltaAfterStart.y);
}

void TileMoveController::MoveRow(const TileSetup& selectedTile, float deltaX) {
  GridController* grid = Controller();
  isMovingRow = true;
  if (rowIndex < 0) {
    rowIndex = selectedTile.row;
    grid->HighLightColumn(selectedTile.column, false);
    grid->HighLightRow(rowIndex, true);
    grid->InitMovement(true, rowIndex);
  }
  grid->Move(deltaX);
}

void TileMoveController::MoveColumn(const TileSetup& selectedTile, float deltaY) {
  GridController* grid = Controller();
  isMovingColumn = true;
  if (columnIndex < 0) {
    columnIndex = selectedTile.column;
    grid->HighLightRow(selectedTile.row, false);
    grid->HighLightColumn(columnIndex, true);
    grid->InitMovement(false, columnIndex);
  }
  grid->Move(deltaY);
}

void TileMoveController::ReleaseObject(const input::InputEventList& inputEvents) {
  // The drag under way ends here, whatever the events that report the end touched.
  const TileSetup* tile = TouchedTile(inputEvents);
  GridController* grid = Controller();
  if (grid && (tile || selectionShown_) && isTouchingEnabled()) {
    GridControllerBehaviour::Instance().CommitMove(DraggedMove());
    ResetMovement();
  } else {
    // Dragging was switched off under the finger: no step may be made any more.
    if (!isTouchingEnabled()) PutLineBack();
    ResetMovement();
    if (isTouchingEnabled() && GridControllerBehaviour::IsInstantiated() &&
        GridControllerBehaviour::Instance().IsInCorrectOrder())
      GridControllerBehaviour::Instance().DisplayFinalOrder();
  }
  EnableEmitter(false);
  util::FrameRateSetter::Low();
}

model::BoardMove TileMoveController::DraggedMove() const {
  GridController* grid = Controller();
  if (!grid || (!isMovingRow && !isMovingColumn)) return {};  // a press that moved no line
  return grid->DraggedMove(isMovingRow);
}

void TileMoveController::ResetMovement() {
  selectionShown_ = false;
  movementStarted = false;
  isMovingRow = false;
  isMovingColumn = false;
  rowIndex = -1;
  columnIndex = -1;
}

void TileMoveController::PutLineBack() {
  if (!selectionShown_) return;
  if (GridController* grid = Controller()) grid->DisplayShuffled();
  selectionShown_ = false;
}

void TileMoveController::OnTimeUp() {
  PutLineBack();
  ResetMovement();
  EnableEmitter(false);
}

void TileMoveController::ListenStartNextLevel(model::LevelShufflePair&) { ResetMovement(); }

void TileMoveController::EnableEmitter(bool enable) {
  if (psystem) psystem->SetRate(enable ? EMISSION_RATE : 0);
}

engine::Vec3 TileMoveController::GetScreenDelta(const input::InputEvent& inputEvent) const {
  const engine::Camera* camera = scene().MainCamera();
  if (!camera) return {};
  const int w = scene().input().screenWidth, h = scene().input().screenHeight;
  return camera->ScreenToWorld(inputEvent.PreviousPosition(), w, h) - camera->ScreenToWorld(inputEvent.CurrentPosition(), w, h);
}

bool TileMoveController::Raycast(const input::InputEvent& inputEvent) {
  engine::RaycastHit hit;
  if (!engine::Physics::RaycastFromCamera(scene(), inputEvent.CurrentPosition(), hit)) return false;
  if (psystem) psystem->node().transform().SetPosition(hit.point);
  return true;
}

}  // namespace mavrel::board
