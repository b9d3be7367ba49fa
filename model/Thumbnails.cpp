#include "model/Thumbnails.h"

#include <cstdio>
#include <map>

#include "model/LevelLoader.h"

namespace mavrel::model {

std::string Thumbnails::PatternPath(int typeNumber) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Tiles/pattern-%02d", typeNumber);
  return buffer;
}

std::shared_ptr<const engine::Sprite> Thumbnails::LoadPattern(int typeNumber) {
  return engine::Resources::LoadSprite(PatternPath(typeNumber));
}

std::shared_ptr<const engine::Sprite> Thumbnails::BuildThumbnail(const LevelDefinition& level,
                                                                  const PatternSource& patterns) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "level-" + std::to_string(level.levelNumber());
  sprite->size = {PIXELS, PIXELS};

  engine::SpriteLayer backdrop;
  backdrop.rect = {0, 0, 1, 1};
  backdrop.tint = BACKDROP_COLOR;
  backdrop.cornerRadius = BACKDROP_CORNER;
  sprite->layers.push_back(backdrop);

  const int n = level.size();
  if (n <= 0) return sprite;
  const float cell = (1 - 2 * BOARD_INSET) / static_cast<float>(n);
  // Row 0 at the bottom and columns from the left, as the board lays them out.
  auto cellRect = [&](int row, int column) {
    return engine::Rect{BOARD_INSET + column * cell, BOARD_INSET + (n - 1 - row) * cell, cell, cell};
  };
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      engine::Rect whole = cellRect(r, c);
      float gap = cell * CELL_GAP / 2;
      engine::SpriteLayer square;
      square.rect = {whole.x + gap, whole.y + gap, whole.w - 2 * gap, whole.h - 2 * gap};
      square.tint = CELL_COLOR;
      square.cornerRadius = 0.15f;
      sprite->layers.push_back(square);
    }
  }
  std::map<int, std::shared_ptr<const engine::Sprite>> cache;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      int type = level.tiles(r, c);
      if (type <= 0) continue;
      auto found = cache.find(type);
      if (found == cache.end()) found = cache.emplace(type, patterns ? patterns(type) : nullptr).first;
      if (!found->second) continue;
      engine::SpriteLayer part;
      part.sprite = found->second;
      part.rect = cellRect(r, c);
      sprite->layers.push_back(part);
    }
  }
  return sprite;
}

std::vector<std::shared_ptr<const engine::Sprite>> Thumbnails::BuildAll(const PatternSource& patterns) {
  std::vector<std::shared_ptr<const engine::Sprite>> all;
  std::map<int, std::shared_ptr<const engine::Sprite>> shared;  // one lookup per type over all pictures
  PatternSource once = [&](int type) {
    auto it = shared.find(type);
    if (it == shared.end()) it = shared.emplace(type, patterns ? patterns(type) : nullptr).first;
    return it->second;
  };
  for (const auto& [number, level] : LevelLoader::levels()) {
    if (level) all.push_back(BuildThumbnail(*level, once));
  }
  return all;
}

}  // namespace mavrel::model
