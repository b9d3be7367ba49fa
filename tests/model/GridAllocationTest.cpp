// Shifting a board and testing its order allocate no memory once the board is built.
#include <gtest/gtest.h>

#include <memory>

#include "model/Grid.h"
#include "tests/support/allocations/CountingAllocator.h"

using namespace mavrel::model;

TEST(GridAllocation, MoveRowMoveColumnAndIsInSameOrderAllocateNothing) {
  auto def = std::make_shared<const LevelDefinition>(1, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0");
  Grid target = Grid::FromLevel(def);
  Grid board = Grid::FromLevel(def);
  const long before = mavrel::testsupport::AllocationCount();
  bool inOrder = true;
  for (int i = 0; i < 1000; ++i) {
    board.MoveRow(i % 4, i % 7 - 3);
    board.MoveColumn((i + 1) % 4, 5 - i % 11);
    inOrder = board.IsInSameOrder(target) && inOrder;
  }
  EXPECT_EQ(mavrel::testsupport::AllocationCount() - before, 0);
  EXPECT_FALSE(inOrder);
}
