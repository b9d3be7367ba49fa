// Turns the player's finger into line shifts: selects the touched tile's row and column, drags the
// row or the column with the finger, and on release applies the drag to the board in whole steps.
//
// However a drag ends (the finger lifts, the listener is muted under it by a pause or a scene
// change, the window lets go of the press, the clock runs out) the line comes to rest on whole
// tiles, unmarked: a release made while dragging is allowed shifts the board and counts as a move;
// once dragging is switched off the line goes back to its place and the board stays as it was.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "input/TouchListener.h"
#include "model/BoardRules.h"

namespace mavrel::engine {
class ParticleEmitter;
}

namespace mavrel::board {

class TileSetup;

class TileMoveController : public input::TouchListener,
                           public game::TimeUpMessage,
                           public game::StartNextLevelMessage {
 public:
  // The trail's emission rate while the finger is on the board.
  static constexpr float EMISSION_RATE = 20;

  bool movementStarted = false;
  bool isMovingRow = false;
  bool isMovingColumn = false;
  // The trail that follows the finger (authored).
  engine::ParticleEmitter* psystem = nullptr;
  int32_t columnIndex = -1;
  int32_t rowIndex = -1;

  void OnStart() override;

  void WhatDidIHit(const input::InputEventList& inputEvents);
  void MoveTiles(const input::InputEventList& inputEvents);
  void ReleaseObject(const input::InputEventList& inputEvents);
  // The clock ran out: a line out goes back to its place and the drag is over; the board model is
  // not touched.
  void OnTimeUp() override;
  // A new picture: a drag of the last board is gone with it.
  void ListenStartNextLevel(model::LevelShufflePair& pair) override;

 private:
  static bool isTouchingEnabled();
  void ActivateRowAndColumn(const TileSetup& selectedTile);
  bool IsMovingRow(engine::Vec2 deltaAfterStart) const;
  void MoveRow(const TileSetup& selectedTile, float deltaX);
  void MoveColumn(const TileSetup& selectedTile, float deltaY);
  // The move the drag amounts to on release (a move of no steps when no line was dragged).
  model::BoardMove DraggedMove() const;
  void ResetMovement();
  // Puts back what this press showed on the board (its marked row and column, its moved line)
  // without a step: the board is shown again from its model.
  void PutLineBack();

  // The board shows this press's marks or its moved line.
  bool selectionShown_ = false;
  void EnableEmitter(bool enable);
  // World movement between the previous and the current screen position (previous minus current).
  engine::Vec3 GetScreenDelta(const input::InputEvent& inputEvent) const;
  // Moves the trail to where the camera's ray through the finger meets a collider; false on a miss.
  bool Raycast(const input::InputEvent& inputEvent);
};

}  // namespace mavrel::board
