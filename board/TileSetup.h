// The setup component of a tile node: which picture part it shows and where it was spawned.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

namespace mavrel::engine {
class SpriteRenderer;
}

namespace mavrel::board {

class TileSetup : public engine::Component {
 public:
  // Picture-part sprites: type number k shows patterns[k - 1] (authored).
  std::vector<std::shared_ptr<const engine::Sprite>> patterns;
  // Draws the picture part (authored; may be empty).
  engine::SpriteRenderer* patternRenderer = nullptr;
  // The tile's board position when it was made.
  int row = 0;
  int column = 0;

  int TypeNumber() const { return typeNumber_; }
  // Setting the type number updates the pattern.
  void SetTypeNumber(int typeNumber);
  // A type number above 0 shows its pattern; 0 or less (a background tile) hides the pattern.
  void UpdatePattern();

  void OnStart() override { UpdatePattern(); }

 private:
  int typeNumber_ = 0;
};

}  // namespace mavrel::board
