#include "engine/Application.h"

#include <chrono>
#include <memory>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace mavrel::engine {
namespace {

// Whether the player is doing something this frame: a touch, a held or changed button, the back key.
bool InputActive(const InputState& input) {
  if (!input.touches.empty() || input.backPressed) return true;
  for (int i = 0; i < 3; ++i)
    if (input.mouse.held[i] || input.mouse.pressed[i] || input.mouse.released[i]) return true;
  return false;
}

}  // namespace

bool Application::Step() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point polled = Clock::now();
  bool quit = false;
  scene_.input().BeginFrame();
  backend_.PollInput(scene_.input(), quit);
  if (quit) Device::Quit(0);
  if (inputFilter) inputFilter(scene_.input());
  if (scene_.input().KeyPressed(Key::F11)) Device::ToggleFullscreen();
  const Clock::time_point waiting = Clock::now();
  double dt = backend_.NextFrameDelta(FrameRate::Target());
  const Clock::time_point started = Clock::now();
  Renderer* renderer = backend_.GetRenderer();
  scene_.Frame(dt, renderer);
  if (renderer && scene_.FrameDrawn()) {
    // Read before it is shown: a window's picture is gone once it is.
    if (!shotPath_.empty()) shotFailed_ = !WriteScreenshot() || shotFailed_;
    if (scene_.ChangedAreas().empty()) renderer->Present();
    else renderer->PresentAreas(scene_.ChangedAreas());
    if (!shownFirst_ && !backend_.Headless()) {
      shownFirst_ = true;
      Log::Debug("First frame shown");
    }
  } else if (renderer) {
    ++undrawn_;
  }
  stats_.Add(std::chrono::duration<double>((waiting - polled) + (Clock::now() - started)).count());
  if (afterFrame) afterFrame();
  return !Device::QuitRequested();
}

bool Application::WriteScreenshot() {
  const std::string path = shotPath_;
  shotPath_.clear();
  Renderer* r = backend_.GetRenderer();
  if (r && r->SaveScreenshot(path)) {
    Log::Info("Screenshot written: " + path);
    return true;
  }
  return false;
}

bool Application::Rest() {
  if (InputActive(scene_.input())) return true;
  if (Renderer* r = backend_.GetRenderer(); r && (r->NeedsRedraw() || r->HasStaleAreas())) return true;
  const double now = scene_.time().realtimeSinceStartup;
  const double period = 1.0 / FrameRate::Target();
  const double due = scene_.NextFrameDue();
  if (due - now <= period) return true;  // the next frame's turn comes first anyway
  const double elapsed = backend_.Rest(due - now);
  if (elapsed < 0) return false;
  // What passed beyond one frame: clocks and waits catch up without input and without drawing.
  if (elapsed > period) {
    scene_.input().BeginFrame();
    scene_.Frame(elapsed - period, nullptr);
  }
  return true;
}

int Application::Run(const RunOptions& options) {
  Device::SetServices(&backend_.Device());
  // A screenshot in a window needs its frame drawn, so such a run draws every frame.
  resting_ = backend_.CanRest() && options.screenshot.empty();
  scene_.SetDrawOnlyChanges(resting_);
  // What the loop keeps from turn to turn is held by the turns themselves, not by this frame: a
  // browser's backend calls them after this function's stack is gone.
  struct Loop {
    RunOptions options;
    long frame = 1;
    bool shot = false;
  };
  auto loop = std::make_shared<Loop>(Loop{options, 1, options.screenshot.empty()});
  auto turn = [this, loop]() -> bool {
    const RunOptions& run = loop->options;
    if (run.frames >= 0 && loop->frame > run.frames) return false;
    if (resting_ && !Rest()) return true;
    const bool last = run.frames > 0 && loop->frame == run.frames;
    if (!loop->shot && (loop->frame == run.screenshotFrame || (run.screenshotFrame < 0 && last))) {
      shotPath_ = run.screenshot;
      loop->shot = true;
    }
    ++loop->frame;
    return Step();
  };
  return backend_.RunLoop(turn, [this, loop] { return Finish(loop->options, loop->shot); });
}

int Application::Finish(const RunOptions& options, bool shot) {
  if (!shot || !shotPath_.empty()) {
    // The loop ended before the screenshot's frame: the last frame drawn is what there is.
    shotPath_ = options.screenshot;
    shotFailed_ = !WriteScreenshot() || shotFailed_;
  }
  if (!backend_.Headless()) {
    Log::Debug("Frame work: " + stats_.Summary());
    Log::Debug("Frames left undrawn (unchanged): " + std::to_string(undrawn_));
  }
  scene_.Quit();
  const int code = shotFailed_ ? 1 : 0;
  return Device::ExitCode() != 0 ? Device::ExitCode() : code;
}

}  // namespace mavrel::engine
