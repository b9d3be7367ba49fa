// The frame loop: samples input, steps the scene, draws, paces, and takes screenshots.
#pragma once

#include <functional>
#include <string>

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

 private:
  Backend& backend_;
  Scene& scene_;
};

}  // namespace mavrel::engine
