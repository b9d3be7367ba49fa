// Resources from the assets folder: text resources by folder and sprites by path.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace mavrel::engine {

// One text resource: its name (the file name without extension) and its content.
struct TextResource {
  std::string name;
  std::string text;
};

struct Sprite;

// One drawn part of a composite sprite, placed in the unit square of its owner (y down).
struct SpriteLayer {
  std::shared_ptr<const Sprite> sprite;  // empty: a plain rounded rectangle of `tint`
  Rect rect{0, 0, 1, 1};
  Color tint{};
  float angle = 0;
  float cornerRadius = 0;  // for plain rectangles, a fraction of the layer's smaller side
};

// A picture to draw. A file sprite is an SVG (rasterised at the size it is drawn) or a PNG;
// a composite sprite is a stack of layers built by the game (thumbnails, for example).
struct Sprite {
  std::string name;   // the path it was asked for, e.g. "LevelScreenShots/placeholder"
  std::string file;   // the file on disk; empty for a composite
  bool vector = false;
  Vec2 size{100, 100}; // natural size in pixels (a composite's aspect)
  std::vector<SpriteLayer> layers;
};

// A resource file that could not be read, named relative to the assets folder
// ("Languages/fr.json", "UI/Buttons/round" for a sprite missing in both forms).
struct ResourceProblem {
  std::string resource;
  std::string message;  // "is a FIFO, not a regular file"

  std::string ToString() const { return resource + ": " + message; }
  bool operator==(const ResourceProblem&) const = default;
};

// Reading never throws and never follows a FIFO or a device: a resource that cannot be read (not a
// regular file, a dangling or looping link, unreadable, larger than its kind's limit, a sprite in
// neither form) is logged as an error and kept in Problems(), which start-up and the level tool check.
class Resources {
 public:
  // The assets folder every lookup is relative to.
  static void SetRoot(std::string root);
  static const std::string& Root();

  // Every text resource directly in `folder` (files ending .txt, or without extension), sorted by name.
  static std::vector<TextResource> LoadAllText(std::string_view folder);
  // The same for the files ending `extension` (".json"); each named without it.
  static std::vector<TextResource> LoadAllText(std::string_view folder, std::string_view extension);
  // One text resource by path without extension ("Survival/challenges"); nothing when missing.
  static std::optional<std::string> LoadText(std::string_view path);
  // A sprite by path without extension, looked up as .svg, then .png. Cached; empty when missing
  // (an error naming the path is logged).
  static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  // Every sprite directly in `folder`, sorted by name.
  static std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(std::string_view folder);
  // Forgets cached sprites (tests switch roots).
  static void ClearCache();

  // The most bytes a text resource of `folder` may hold (engine/ReadFile.h: a level, a shuffle
  // list, a sequence, the challenge list, a language table, a setting, an audio description).
  static std::uintmax_t TextLimit(std::string_view folder);
  // Every resource that could not be read since the last ClearProblems, each said once.
  static const std::vector<ResourceProblem>& Problems();
  static void ClearProblems();
};

}  // namespace mavrel::engine
