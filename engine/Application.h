// The frame loop: samples input, steps the scene, draws, paces, rests, and takes screenshots.
//
// In a window the loop rests while nothing moves: after a frame it asks the scene when the next one
// is needed and sleeps until then or until input comes, drawing and showing nothing meanwhile. The
// time that passed while resting reaches the scene in one frame that takes no input and draws
// nothing, so clocks, timers and waits catch up; then the next frame runs as usual, one period
// long, and what was due (the rest ends at its time, not before) runs in it. Headless runs never
// rest: every frame runs at the fixed step, as tests expect.
//
// A screenshot in a window is what the window shows (it draws as it always does, only where frames
// change), and beside it the same frame drawn whole: the two must be equal. It is taken at the
// first frame from the one asked for whose art is all made (no stand-in and nothing being made).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameStats.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace mavrel::engine {

struct RunOptions {
  long frames = -1;        // stop after this many frames; -1 runs until the game quits
  std::string screenshot;  // PNG written after each frame of `screenshotFrames`
  // The frames pictured (none: the last); with more than one, each picture's name carries its
  // frame ("shot.png" becomes "shot-600.png").
  std::vector<long> screenshotFrames;
};

// The name of a picture of frame `frame` when `several` are taken, and of a picture's whole redraw
// ("shot.png", 600: "shot-600.png"; whole: "shot-600-whole.png").
std::string ScreenshotPath(const std::string& path, long frame, bool several, bool whole = false);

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
  // Frames the scene ran (catch-up frames after a rest too), and those that drew and showed a picture.
  long FramesRun() const { return framesRun_; }
  long FramesDrawn() const { return framesDrawn_; }

 private:
  // Sleeps while the scene needs no frame and no input comes; then lets the scene catch up. False
  // when the backend may not sleep and no frame is due yet.
  bool Rest();
  bool WriteScreenshot();
  // Logs the frame counts when a mark was asked for since the last one (SIGUSR1 in a window).
  void LogMarks();
  struct Loop;
  // What a run does after its last frame.
  int Finish(const RunOptions& options, const Loop& loop);
  // In a window that takes screenshots, the scene draws every frame whole into `whole_` too, at
  // the window's size.
  void FollowWholeRedraw(Renderer& window);

  Backend& backend_;
  Scene& scene_;
  FrameStats stats_;
  long undrawn_ = 0;
  long framesRun_ = 0;
  long framesDrawn_ = 0;
  long marksLogged_ = 0;
  bool shownFirst_ = false;
  bool resting_ = false;
  std::string shotPath_;  // the screenshot to take at the next frame it can be taken
  bool shotFailed_ = false;
  long shotsTaken_ = 0;
  bool windowShots_ = false;       // screenshots of a window drawn only where it changes
  std::unique_ptr<Renderer> whole_;  // there, every frame drawn whole
};

}  // namespace mavrel::engine
