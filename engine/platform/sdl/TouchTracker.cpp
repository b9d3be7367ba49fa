#include "engine/platform/sdl/TouchTracker.h"

#include <algorithm>

namespace mavrel::engine::sdl {

TouchTracker::Finger* TouchTracker::Find(int64_t device, int64_t finger) {
  for (Finger& f : fingers_) {
    if (f.device == device && f.finger == finger) return &f;
  }
  return nullptr;
}

int TouchTracker::FreeId() const {
  for (int id = 0;; ++id) {
    if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
  }
}

void TouchTracker::Down(int64_t device, int64_t finger, Vec2 position) {
  if (Finger* f = Find(device, finger)) {
    // A finger id came back without its release: it is a new press at the new place.
    f->position = f->reported = position;
    f->began = true;
    f->up = f->canceled = false;
    return;
  }
  Finger f;
  f.device = device;
  f.finger = finger;
  f.id = FreeId();
  f.position = f.reported = position;
  f.began = true;
  fingers_.push_back(f);
}

void TouchTracker::Move(int64_t device, int64_t finger, Vec2 position) {
  if (Finger* f = Find(device, finger); f && !f->up && !f->canceled) f->position = position;
}

void TouchTracker::Up(int64_t device, int64_t finger, Vec2 position) {
  if (Finger* f = Find(device, finger); f && !f->up && !f->canceled) {
    f->position = position;
    f->up = true;
  }
}

void TouchTracker::CancelAll() {
  for (Finger& f : fingers_) {
    if (!f.up) f.canceled = true;
  }
}

void TouchTracker::EndFrame(std::vector<Touch>& out) {
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.tapCount = 1;
    if (f.began) {
      t.phase = TouchPhase::Began;
      f.began = false;
    } else {
      t.deltaPosition = f.position - f.reported;
      if (f.canceled) {
        t.phase = TouchPhase::Canceled;
      } else if (f.up) {
        t.phase = TouchPhase::Ended;
      } else {
        t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
      }
      f.done = f.canceled || f.up;
    }
    f.reported = f.position;
    out.push_back(t);
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.done; });
}

}  // namespace mavrel::engine::sdl
