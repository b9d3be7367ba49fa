// Shifting a board and testing its order allocate no memory once the board is built.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "model/Grid.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Counts allocations of the whole test program while `counting` is set. GCC mistakes the
// malloc/free pair inside these replacements for a mismatched new/delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers use the non-throwing forms: they must come from the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace mavrel::model;

TEST(GridAllocation, MoveRowMoveColumnAndIsInSameOrderAllocateNothing) {
  auto def = std::make_shared<const LevelDefinition>(1, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0");
  Grid target = Grid::FromLevel(def);
  Grid board = Grid::FromLevel(def);
  allocations = 0;
  counting = true;
  bool inOrder = true;
  for (int i = 0; i < 1000; ++i) {
    board.MoveRow(i % 4, i % 7 - 3);
    board.MoveColumn((i + 1) % 4, 5 - i % 11);
    inOrder = board.IsInSameOrder(target) && inOrder;
  }
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_FALSE(inOrder);
}
