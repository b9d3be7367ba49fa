// Replaces the global allocation functions of the input test program with counting ones, so a
// stretch of frames can be checked for allocations.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/input/CountingAllocator.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

long mavrel::input::testing::AllocationCount() { return gAllocations.load(); }

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The library's temporary buffers use the non-throwing forms: they must come from the same heap.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++gAllocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
