// A fixed-size single-producer single-consumer queue that never locks or allocates, for the audio thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace mavrel::engine {

// One thread pushes, one other thread pops; both sides are wait-free. N must be a power of two.
template <class T, size_t N>
class SpscQueue {
  static_assert((N & (N - 1)) == 0, "the capacity must be a power of two");

 public:
  // Adds an item that the consumer sees only after the next Publish, so a batch arrives whole.
  // False when the queue is full (the item is dropped by the caller).
  bool Stage(const T& item) {
    if (staged_ - head_.load(std::memory_order_acquire) >= N) return false;
    items_[staged_ & (N - 1)] = item;
    ++staged_;
    return true;
  }
  void Publish() { tail_.store(staged_, std::memory_order_release); }
  bool Push(const T& item) {
    bool ok = Stage(item);
    Publish();
    return ok;
  }
  bool Pop(T& out) {
    size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    out = items_[head & (N - 1)];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }
  size_t Size() const { return tail_.load(std::memory_order_acquire) - head_.load(std::memory_order_acquire); }

 private:
  std::array<T, N> items_{};
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
  size_t staged_ = 0;  // producer only
};

}  // namespace mavrel::engine
