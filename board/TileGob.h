// One tile on screen: a pooled tile node showing a picture part over a translucent background.
//
// A TileGob is a small handle (the node and the components it uses), copied freely: copies refer
// to the same node. An empty TileGob (no node) stands for a slot that holds no tile.
#pragma once

#include "board/GridUtils.h"
#include "engine/Math.h"

namespace mavrel::engine {
class Node;
class SpriteRenderer;
class Transform;
}  // namespace mavrel::engine

namespace mavrel::board {

class TileCreator;
class TileSetup;

class TileGob {
 public:
  static constexpr engine::Color SELECTED_COLOR = GridUtils::SELECTED_COLOR;
  static constexpr engine::Color DEFAULT_COLOR = GridUtils::DEFAULT_COLOR;

  engine::Node* gob = nullptr;
  engine::SpriteRenderer* backgroundRenderer = nullptr;
  TileSetup* tileSetup = nullptr;
  engine::Transform* transform = nullptr;
  int imageKey = 0;
  TileCreator* tileCreator = nullptr;

  TileGob() = default;
  // Finds the background renderer and the setup component, shows picture part `imageKey` and
  // records the board position in the setup.
  TileGob(engine::Node* gob, int imageKey, int row, int column, TileCreator* tileCreator);

  // Takes a node from `tileCreator`, scales it and puts it at its board place (row, column).
  // Empty when the creator has no node left.
  static TileGob Create(int imageKey, int row, int column, engine::Vec3 scale, TileCreator* tileCreator);
  // How far a tile of `scale` sits from index `index` so that any board size fills the same square.
  static float GetTilePositionShift(float scale, int index);

  bool Valid() const { return gob != nullptr; }
  void Scale(engine::Vec3 scale);
  // Background SELECTED_COLOR or DEFAULT_COLOR.
  void Activate(bool activate);
  // A new node showing the same picture part at the current scale (the caller places it).
  TileGob Clone() const;
  // Gives the node back to the tile pool.
  void Release();
  // Position along the board's axes, in the tile area's units.
  engine::Vec3 LocalPosition() const;
};

}  // namespace mavrel::board
