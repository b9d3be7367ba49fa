// Thumbnails drawn from the pictures themselves: each picture's parts laid on a rounded dark backdrop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "model/LevelDefinition.h"

namespace mavrel::model {

// Pattern art: type number k is drawn by the sprite "Tiles/pattern-<k>", k written with at least two
// digits ("Tiles/pattern-01" ... "Tiles/pattern-99", "Tiles/pattern-100"); each is a square tile, drawn
// edge to edge where it joins its neighbours, on a transparent ground.
class Thumbnails {
 public:
  static constexpr float BACKDROP_CORNER = 0.12f;  // of the thumbnail's side
  static constexpr float BOARD_INSET = 0.06f;      // margin round the board, of the thumbnail's side
  static constexpr float CELL_GAP = 0.08f;         // gap between the cells' own squares, of a cell
  static constexpr engine::Color BACKDROP_COLOR = engine::Color::Hex(0x1B1538);
  static constexpr engine::Color CELL_COLOR = engine::Color::Hex(0x2B2455);
  static constexpr float PIXELS = 400;             // the thumbnail's natural size

  // A pattern sprite for a type number; may give an empty pointer for a missing one.
  using PatternSource = std::function<std::shared_ptr<const engine::Sprite>(int typeNumber)>;

  // "Tiles/pattern-07" for 7.
  static std::string PatternPath(int typeNumber);
  // The pattern from the game's resources (engine::Resources::LoadSprite, which logs a missing one).
  static std::shared_ptr<const engine::Sprite> LoadPattern(int typeNumber);

  // The composite sprite "level-<picture>": backdrop, one cell square per tile, then the picture's
  // parts, each filling its whole cell so that neighbouring parts join; row 0 is the bottom row, as on
  // the board. A part without a pattern is left out (its cell shows empty).
  static std::shared_ptr<const engine::Sprite> BuildThumbnail(const LevelDefinition& level,
                                                               const PatternSource& patterns = LoadPattern);
  // One thumbnail per picture of the level catalogue, in picture order: what
  // LevelLoader::LoadLevelThumbnails takes at start-up.
  static std::vector<std::shared_ptr<const engine::Sprite>> BuildAll(const PatternSource& patterns = LoadPattern);
};

}  // namespace mavrel::model
