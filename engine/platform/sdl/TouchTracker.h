// Turns finger down, move and up reports into one frame's touches with phases, small ids and deltas.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Input.h"

namespace mavrel::engine::sdl {

// Fingers get the smallest free id from 0 up. A finger reported down and up within one frame is
// Began in that frame and Ended in the next, so no press goes unseen.
class TouchTracker {
 public:
  void Down(int64_t device, int64_t finger, Vec2 position);
  void Move(int64_t device, int64_t finger, Vec2 position);
  void Up(int64_t device, int64_t finger, Vec2 position);
  // Every finger down is Canceled (the window lost focus, the device went away).
  void CancelAll();
  // Appends this frame's touches to `out` and forgets fingers that ended.
  void EndFrame(std::vector<Touch>& out);
  bool Empty() const { return fingers_.empty(); }

 private:
  struct Finger {
    int64_t device = 0, finger = 0;
    int id = 0;
    Vec2 position{}, reported{};
    bool began = false, up = false, canceled = false;
    bool done = false;  // its last phase was reported
  };
  Finger* Find(int64_t device, int64_t finger);
  int FreeId() const;

  std::vector<Finger> fingers_;
};

}  // namespace mavrel::engine::sdl
