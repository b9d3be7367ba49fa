// Frame time as the components read it, and the process-wide target frame rate.
#pragma once

namespace mavrel::engine {

struct Time {
  float deltaTime = 0;           // scaled seconds of this frame
  float unscaledDeltaTime = 0;   // real seconds of this frame
  double time = 0;               // scaled seconds since start
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  float fixedDeltaTime = 1.0f / 50.0f;
  double fixedTime = 0;          // scaled time of the last fixed-rate step
  long frameCount = 0;           // frames begun so far, the current one included
};

// The frame rate the loop should pace itself to; the game changes it while running.
class FrameRate {
 public:
  static int Target();
  static void SetTarget(int framesPerSecond);
};

}  // namespace mavrel::engine
