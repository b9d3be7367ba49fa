#include "engine/platform/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace mavrel::engine::sdl {

double FramePacer::Next(int targetFps) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t period = targetFps > 0 ? frequency / static_cast<uint64_t>(targetFps) : 0;
  uint64_t now = SDL_GetPerformanceCounter();
  if (!started_) {
    started_ = true;
    last_ = now;
    deadline_ = now + period;
    return targetFps > 0 ? 1.0 / targetFps : 0.0;
  }
  if (period > 0 && now < deadline_) {
    const uint64_t spin = frequency / 1000;  // the last millisecond is spun: sleeps overshoot
    const uint64_t remaining = deadline_ - now;
    if (remaining > spin) SDL_Delay(static_cast<Uint32>((remaining - spin) * 1000 / frequency));
    while ((now = SDL_GetPerformanceCounter()) < deadline_) {
    }
  }
  deadline_ = (now >= deadline_ + period) ? now + period : deadline_ + period;
  const double delta = static_cast<double>(now - last_) / static_cast<double>(frequency);
  last_ = now;
  return std::clamp(delta, 0.0, MAX_DELTA);
}

}  // namespace mavrel::engine::sdl
