// The frame loop: samples input, steps the scene, draws, paces, rests, and takes screenshots.
//
// In a window the loop rests while nothing moves: after a frame it asks the scene when the next one
// is needed and sleeps until then or until input comes, drawing and showing nothing meanwhile. The
// time that passed while resting reaches the scene in one frame that takes no input and draws
// nothing, so clocks, timers and waits catch up; then the next frame runs as usual. Headless runs
// never rest: every frame runs at the fixed step, as tests expect.
#pragma once

#include <functional>
#include <string>

#include "engine/FrameStats.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace mavrel::engine {

struct RunOptions {
  long frames = -1;           // stop after this many frames; -1 runs until the game quits
  std::string screenshot;     // PNG written after frame `screenshotFrame`
  long screenshotFrame = -1;  // -1: the last frame
};

class Application {
 public:
  Application(Backend& backend, Scene& scene) : backend_(backend), scene_(scene) {}

  // Runs frames until the window closes, the game quits or the frame limit is reached; then tells
  // every component the game quits. Returns the process exit code.
  int Run(const RunOptions& options);
  // Runs one frame; false when the loop should stop.
  bool Step();

  // Called every frame after the backend sampled the input and before the frame runs, so that a
  // driver (the autoplay bot) can act as the player's hand.
  std::function<void(InputState&)> inputFilter;
  // Called after every frame on this thread (the program lets its audio output start there).
  std::function<void()> afterFrame;

  // The work time of the frames run so far (resting and waiting for a frame's turn left out).
  const FrameStats& Stats() const { return stats_; }
  // Frames that drew nothing because they looked like the one before.
  long UndrawnFrames() const { return undrawn_; }

 private:
  // Sleeps while the scene needs no frame and no input comes; then lets the scene catch up. False
  // when the backend may not sleep and no frame is due yet.
  bool Rest();
  bool WriteScreenshot();
  // What a run does after its last frame; `shot`: the screenshot's frame came.
  int Finish(const RunOptions& options, bool shot);

  Backend& backend_;
  Scene& scene_;
  FrameStats stats_;
  long undrawn_ = 0;
  bool shownFirst_ = false;
  bool resting_ = false;
  std::string shotPath_;  // the screenshot to take before the next frame is shown
  bool shotFailed_ = false;
};

}  // namespace mavrel::engine
