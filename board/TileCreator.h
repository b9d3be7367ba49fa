// Where the board takes its tile nodes from and gives them all back.
#pragma once

namespace mavrel::engine {
class Node;
}

namespace mavrel::board {

class TileCreator {
 public:
  virtual ~TileCreator() = default;
  // A tile node ready for use (active), or nullptr when none is left.
  virtual engine::Node* CreateTile() = 0;
  // Every tile node back.
  virtual void ReleaseAll() = 0;
};

// Takes tiles from the scene's tile pool.
class TilePoolTileCreator : public TileCreator {
 public:
  engine::Node* CreateTile() override;
  void ReleaseAll() override;
};

}  // namespace mavrel::board
