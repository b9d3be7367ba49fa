// Resumable routines: C++20 coroutines that yield what they wait for, stepped by the frame loop.
//
// A routine body is a function returning `Routine` that uses `co_yield` with a `Wait`:
//
//   Routine Blink(Node* node) {            // parameters by value or pointer, never by reference
//     node->SetActive(false);
//     co_yield Wait::Seconds(0.5f);        // half a second of game time
//     node->SetActive(true);
//   }
//
// A routine can wait for game seconds, real seconds, the next frame, the end of the frame, the next
// fixed-rate step, another routine value (`co_yield std::move(child)`: the child runs to its end,
// then the parent goes on) or a routine that is already running on an executor (`Wait::For`).
//
// Child routines are run by the executor on an explicit stack, never by awaiting one coroutine
// from another, so long chains do not nest native frames. Write bodies as free functions or static
// members (capturing lambdas as coroutines lose their captures), and pass nothing by reference that
// is used after the first suspension.
//
// A routine can also be stepped by hand: `MoveNext` runs it to its next yield and `Current` reads
// what it asked for. That is what the game's routine objects build on.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/RoutineHandle.h"

namespace mavrel::engine {

class Routine;

enum class WaitKind {
  NextFrame,    // the next frame's routine step
  GameSeconds,  // scaled seconds have passed
  RealSeconds,  // real seconds have passed
  EndOfFrame,   // after this frame is drawn
  FixedStep,    // after the next fixed-rate step
  Routine,      // a routine value has ended
  Running,      // a routine running on an executor has ended
  Follow        // a routine running on an executor has taken its next step (or ended)
};

// What a routine waits for before its next step.
struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0;
  std::shared_ptr<Routine> routine;  // WaitKind::Routine
  RoutineHandle running;             // WaitKind::Running

  static Wait NextFrame() { return {}; }
  static Wait Seconds(float s) { return {WaitKind::GameSeconds, s, nullptr, {}}; }
  static Wait RealSeconds(float s) { return {WaitKind::RealSeconds, s, nullptr, {}}; }
  static Wait EndOfFrame() { return {WaitKind::EndOfFrame, 0, nullptr, {}}; }
  static Wait FixedStep() { return {WaitKind::FixedStep, 0, nullptr, {}}; }
  static Wait For(RoutineHandle h) { return {WaitKind::Running, 0, nullptr, h}; }
  // Waits on whatever the running routine `h` waits on: ready once it has stepped again.
  static Wait Follow(RoutineHandle h) { return {WaitKind::Follow, 0, nullptr, h}; }
  static Wait Child(Routine r);
};

// A move-only owner of one coroutine frame.
class Routine {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait w) {
      current = std::move(w);
      return {};
    }
    std::suspend_always yield_value(Routine&& child) {
      current = Wait::Child(std::move(child));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})), adopted_(o.adopted_) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
      adopted_ = o.adopted_;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Runs the body to its next yield. False when the body has ended (then and afterwards).
  // An error thrown by the body ends it and is thrown again from here.
  bool MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    if (h_.promise().error) {
      std::exception_ptr e = std::exchange(h_.promise().error, nullptr);
      std::rethrow_exception(e);
    }
    return !h_.done();
  }

  // What the body last yielded; after its end, still its last value.
  const Wait& Current() const {
    static const Wait none;
    return h_ ? h_.promise().current : none;
  }
  bool Done() const { return !h_ || h_.done(); }
  bool Valid() const { return static_cast<bool>(h_); }

  // Forgets a child routine it waited on once that child has ended, so finished chains are freed
  // one by one instead of all at once.
  void DropFinishedChild() {
    if (!h_) return;
    Wait& w = h_.promise().current;
    if (w.kind == WaitKind::Routine && w.routine && w.routine->Done()) w.routine.reset();
  }

  // Set when an executor steps this routine, so a second waiter only watches it.
  bool Adopted() const { return adopted_; }
  void SetAdopted() { adopted_ = true; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  std::coroutine_handle<promise_type> h_;
  bool adopted_ = false;
};

inline Wait Wait::Child(Routine r) {
  return {WaitKind::Routine, 0, std::make_shared<Routine>(std::move(r)), {}};
}

}  // namespace mavrel::engine
