// A board's par: a shipped shuffle's difficulty looked up by its tiles, and any other start asked
// of the solver within its budget; starts that cannot be known have none.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/Grid.h"
#include "model/LevelLoader.h"
#include "model/Par.h"
#include "model/Solver.h"

using namespace mavrel::model;

namespace {

class Par : public fixtures::CatalogueTest {};

const char* PICTURE = "0,0,0,0, 0,4,3,0, 0,1,2,0, 0,0,0,0";

TEST_F(Par, AShippedShuffleHasItsDifficultyAndAnyOtherStartTheSolversDistance) {
  ASSERT_TRUE(LevelLoader::LoadLevelDefinitions({{"level-7", PICTURE}, {"level-8", PICTURE}}));
  // Filed under a difficulty of 5 although one move solves it: the file's word is taken, as the
  // content check proves every file's difficulty before it ships.
  ASSERT_TRUE(LevelLoader::LoadShuffles({{"level-7-5", "0,0,0,0,4,3,0,0,0,1,2,0,0,0,0,0"}}));
  const Grid target = Grid::FromLevel(LevelLoader::GetPicture(7));
  const Grid shipped = Grid::FromTypeNumbers(4, {0, 0, 0, 0, 4, 3, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0});
  EXPECT_EQ(ShippedShuffleDifficulty(7, shipped.TypeNumbers()), 5);
  EXPECT_EQ(ShippedShuffleDifficulty(8, shipped.TypeNumbers()), -1) << "another picture's shuffle";
  EXPECT_EQ(ParOf(7, target, shipped), 5);
  EXPECT_EQ(ParOf(8, target, shipped), 1) << "no shuffle of picture 8: the solver counts";

  Grid twoAway = target.Clone();
  twoAway.MoveRow(1, 1);
  twoAway.MoveColumn(2, -1);
  EXPECT_EQ(ParOf(7, target, twoAway), Solver::Solve(target, twoAway).distance);
  EXPECT_EQ(ParOf(7, target, target), 0);
  EXPECT_EQ(ParOf(7, target, Grid::FromTypeNumbers(2, {1, 2, 3, 4})), -1) << "boards of two sizes";
  EXPECT_EQ(ParOf(7, target, twoAway, 1), -1) << "beyond the search budget";
}

}  // namespace
