// Thumbnails built from the pictures and their part patterns.
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/LevelLoader.h"
#include "model/Thumbnails.h"

namespace mavrel::model {
namespace {

using engine::Sprite;

using ThumbnailsTest = ::testing::Test;

// A stand-in pattern per type number, remembered so the layers can be told apart.
Thumbnails::PatternSource FakePatterns(std::set<int> missing = {}) {
  return [missing](int type) -> std::shared_ptr<const Sprite> {
    if (missing.count(type)) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = Thumbnails::PatternPath(type);
    return sprite;
  };
}

TEST_F(ThumbnailsTest, PatternPathsCarryTwoDigitsAtLeast) {
  EXPECT_EQ(Thumbnails::PatternPath(1), "Tiles/pattern-01");
  EXPECT_EQ(Thumbnails::PatternPath(42), "Tiles/pattern-42");
  EXPECT_EQ(Thumbnails::PatternPath(123), "Tiles/pattern-123");
}

TEST_F(ThumbnailsTest, LaysEveryPartOnItsCellOverTheBackdrop) {
  LevelDefinition tutorial(3, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0");
  auto thumb = Thumbnails::BuildThumbnail(tutorial, FakePatterns());
  EXPECT_EQ(thumb->name, "level-3");
  EXPECT_TRUE(thumb->file.empty());
  ASSERT_EQ(thumb->layers.size(), 1u + 16u + 4u);  // backdrop, cells, parts
  EXPECT_FALSE(thumb->layers[0].sprite);
  EXPECT_EQ(thumb->layers[0].rect, (engine::Rect{0, 0, 1, 1}));
  EXPECT_EQ(thumb->layers[0].tint, Thumbnails::BACKDROP_COLOR);
  for (std::size_t i = 1; i <= 16; ++i) EXPECT_FALSE(thumb->layers[i].sprite) << i;

  // Parts row by row: type 4 at (1, 1), 3 at (1, 2), 1 at (2, 1), 2 at (2, 2); each fills its cell.
  // Row 0 is the bottom row as on the board, so row 2 (types 1, 2) is drawn above row 1 (types 4, 3).
  const float cell = (1 - 2 * Thumbnails::BOARD_INSET) / 4;
  struct Expected { int type, row, column; };
  const Expected parts[] = {{4, 1, 1}, {3, 1, 2}, {1, 2, 1}, {2, 2, 2}};
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::SpriteLayer& layer = thumb->layers[17 + i];
    ASSERT_TRUE(layer.sprite);
    EXPECT_EQ(layer.sprite->name, Thumbnails::PatternPath(parts[i].type));
    EXPECT_FLOAT_EQ(layer.rect.x, Thumbnails::BOARD_INSET + parts[i].column * cell);
    EXPECT_FLOAT_EQ(layer.rect.y, Thumbnails::BOARD_INSET + (3 - parts[i].row) * cell);
    EXPECT_FLOAT_EQ(layer.rect.w, cell);
  }
  // Type 1 (row 2) sits right on top of type 4 (row 1): no seam between them either.
  EXPECT_FLOAT_EQ(thumb->layers[19].rect.y + thumb->layers[19].rect.h, thumb->layers[17].rect.y);
  // Neighbouring parts touch: no seam between (1, 1) and (1, 2).
  EXPECT_FLOAT_EQ(thumb->layers[17].rect.x + thumb->layers[17].rect.w, thumb->layers[18].rect.x);
}

// The first listed row is the bottom one and each row runs from the left, on boards of every size.
TEST_F(ThumbnailsTest, PutsRowZeroAtTheBottomAndColumnZeroAtTheLeft) {
  struct Case { const char* tiles; int size; };
  const Case cases[] = {{"7,0,0,0,0,0,0,0,0", 3}, {"7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 4},
                        {"7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 5}};
  for (const Case& c : cases) {
    LevelDefinition level(1, c.tiles);
    ASSERT_EQ(level.size(), c.size);
    auto thumb = Thumbnails::BuildThumbnail(level, FakePatterns());
    const std::size_t squares = static_cast<std::size_t>(c.size * c.size);
    ASSERT_EQ(thumb->layers.size(), 1u + squares + 1u) << c.tiles;
    const engine::Rect& part = thumb->layers.back().rect;
    const float cell = (1 - 2 * Thumbnails::BOARD_INSET) / static_cast<float>(c.size);
    EXPECT_FLOAT_EQ(part.x, Thumbnails::BOARD_INSET) << c.size;
    EXPECT_FLOAT_EQ(part.y + part.h, 1 - Thumbnails::BOARD_INSET) << c.size;  // touches the bottom margin
    EXPECT_FLOAT_EQ(part.h, cell) << c.size;
    // The cell square of row 0, column 0 (the first square) lies under the part.
    const engine::Rect& square = thumb->layers[1].rect;
    EXPECT_GT(square.y, part.y) << c.size;
    EXPECT_LT(square.y + square.h, part.y + part.h) << c.size;
  }
}

TEST_F(ThumbnailsTest, LeavesOutPartsWithoutAPattern) {
  LevelDefinition level(9, "2,2,0,0,0,7,0,0,0,0,0,0,0,0,0,5");
  auto thumb = Thumbnails::BuildThumbnail(level, FakePatterns({7}));
  ASSERT_EQ(thumb->layers.size(), 1u + 16u + 3u);
  for (std::size_t i = 17; i < thumb->layers.size(); ++i) {
    ASSERT_TRUE(thumb->layers[i].sprite);
    EXPECT_NE(thumb->layers[i].sprite->name, Thumbnails::PatternPath(7));
  }
}

TEST_F(ThumbnailsTest, BuildsOnePerPictureThatTheCatalogueTakes) {
  ASSERT_TRUE(LevelLoader::LoadLevelDefinitions({{"level-12", "1,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                                                 {"level-3", "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0"}}));
  int asked = 0;
  auto all = Thumbnails::BuildAll([&](int type) {
    ++asked;
    return FakePatterns()(type);
  });
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "level-3");
  EXPECT_EQ(all[1]->name, "level-12");
  EXPECT_EQ(asked, 4);  // each type looked up once over all pictures
  ASSERT_TRUE(LevelLoader::LoadLevelThumbnails(all));
  EXPECT_TRUE(LevelLoader::Problems().empty());
  EXPECT_EQ(LevelLoader::GetLevelThumbnail(12), all[1]);
}

TEST_F(ThumbnailsTest, ShippedPicturesFindEveryPattern) {
  std::string assets = std::string(MAVREL_SOURCE_DIR) + "/assets";
  ASSERT_TRUE(LevelLoader::LoadFromFolder(assets)) << LevelLoader::Problems().front().ToString();
  std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(assets);
  engine::LogCapture log;
  auto all = Thumbnails::BuildAll();
  engine::Resources::SetRoot(previous);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  ASSERT_EQ(all.size(), LevelLoader::levels().size());
  ASSERT_GE(all.size(), 40u);
  for (const auto& thumb : all) {
    int number = std::stoi(thumb->name.substr(6));
    const LevelDefinition& level = *LevelLoader::GetPicture(number);
    EXPECT_EQ(thumb->layers.size(), 1u + 16u + static_cast<std::size_t>(level.picturePartCount())) << thumb->name;
    for (std::size_t i = 17; i < thumb->layers.size(); ++i) {
      ASSERT_TRUE(thumb->layers[i].sprite);
      EXPECT_TRUE(thumb->layers[i].sprite->vector) << thumb->layers[i].sprite->name;
    }
  }
}

}  // namespace
}  // namespace mavrel::model
