#include "engine/Application.h"

#include <algorithm>
#include <chrono>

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

std::string ScreenshotPath(const std::string& path, long frame, bool several, bool whole) {
  const size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  std::string suffix = several ? "-" + std::to_string(frame) : "";
  if (whole) suffix += "-whole";
  return path.substr(0, dot) + suffix + path.substr(dot);
}

void Application::FollowWholeRedraw(Renderer& window) {
  if (whole_ && whole_->Width() == window.Width() && whole_->Height() == window.Height()) return;
  scene_.SetWholeRedraw(nullptr);
  whole_ = backend_.Device().CreatePictureRenderer(window.Width(), window.Height());
  if (!whole_) Log::Error("Screenshots of the window cannot be drawn whole beside it: no off-screen picture");
  scene_.SetWholeRedraw(whole_.get());
}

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
  if (windowShots_ && renderer) FollowWholeRedraw(*renderer);
  scene_.Frame(dt, renderer);
  // A picture that stays once shown is read after it is shown (in a window, from what the window
  // was given); one that flips is read before, and only when the frame was drawn.
  const bool keeps = renderer && renderer->KeepsPicture();
  if (renderer && scene_.FrameDrawn()) {
    if (!shotPath_.empty() && !keeps) shotFailed_ = !WriteScreenshot() || shotFailed_;
    if (scene_.ChangedAreas().empty()) renderer->Present();
    else renderer->PresentAreas(scene_.ChangedAreas());
    if (!shownFirst_ && !backend_.Headless()) {
      shownFirst_ = true;
      Log::Debug("First frame shown");
    }
  } else if (renderer) {
    ++undrawn_;
  }
  // A window's picture is taken once all its art is made: stand-ins differ from the whole redraw.
  if (!shotPath_.empty() && keeps && (backend_.Headless() || !renderer->HasStaleAreas()))
    shotFailed_ = !WriteScreenshot() || shotFailed_;
  stats_.Add(std::chrono::duration<double>((waiting - polled) + (Clock::now() - started)).count());
  if (afterFrame) afterFrame();
  return !Device::QuitRequested();
}

bool Application::WriteScreenshot() {
  const std::string path = shotPath_;
  shotPath_.clear();
  Renderer* r = backend_.GetRenderer();
  ++shotsTaken_;
  if (!r || !r->SaveScreenshot(path)) return false;
  if (!windowShots_) {
    Log::Info("Screenshot written: " + path);
    return true;
  }
  const std::string whole = ScreenshotPath(path, 0, false, true);
  if (!whole_ || !whole_->SaveScreenshot(whole)) return false;
  Log::Info("Screenshot written: " + path + " (the window's picture) and " + whole + " (the same frame drawn whole)");
  return true;
}

void Application::Rest() {
  if (InputActive(scene_.input())) return;
  if (Renderer* r = backend_.GetRenderer(); r && (r->NeedsRedraw() || r->HasStaleAreas())) return;
  const double now = scene_.time().realtimeSinceStartup;
  const double period = 1.0 / FrameRate::Target();
  const double due = scene_.NextFrameDue();
  if (due - now <= period) return;  // the next frame's turn comes first anyway
  const double elapsed = backend_.Rest(due - now);
  // What passed beyond one frame: clocks and waits catch up without input and without drawing.
  if (elapsed > period) {
    scene_.input().BeginFrame();
    scene_.Frame(elapsed - period, nullptr);
  }
}

int Application::Run(const RunOptions& options) {
  Device::SetServices(&backend_.Device());
  const bool shots = !options.screenshot.empty();
  // A window that keeps its picture draws as it always does while it is pictured; one that flips
  // its picture needs the frame of a screenshot drawn, so such a run draws every frame.
  Renderer* renderer = backend_.GetRenderer();
  windowShots_ = shots && !backend_.Headless() && renderer && renderer->KeepsPicture();
  resting_ = backend_.CanRest() && (!shots || windowShots_);
  scene_.SetDrawOnlyChanges(resting_);
  std::vector<long> due = options.screenshotFrames;
  std::sort(due.begin(), due.end());
  due.erase(std::unique(due.begin(), due.end()), due.end());
  const bool several = due.size() > 1;
  size_t next = 0;
  bool lastTaken = !shots || !due.empty();  // no frame asked for: the last one
  for (long frame = 1; options.frames < 0 || frame <= options.frames; ++frame) {
    if (resting_) Rest();
    const bool last = options.frames > 0 && frame == options.frames;
    if (shots && shotPath_.empty()) {
      if (next < due.size() && frame >= due[next]) {
        shotPath_ = ScreenshotPath(options.screenshot, due[next++], several);
      } else if (!lastTaken && last) {
        shotPath_ = options.screenshot;
        lastTaken = true;
      }
    }
    bool goOn = Step();
    if (!goOn) break;
  }
  // The loop ended before a screenshot could be taken: the last frame drawn is what there is.
  if (shots && shotPath_.empty() && shotsTaken_ == 0)
    shotPath_ = due.empty() ? options.screenshot : ScreenshotPath(options.screenshot, due.front(), several);
  if (!shotPath_.empty()) shotFailed_ = !WriteScreenshot() || shotFailed_;
  if (!backend_.Headless()) {
    Log::Debug("Frame work: " + stats_.Summary());
    Log::Debug("Frames left undrawn (unchanged): " + std::to_string(undrawn_));
  }
  scene_.SetWholeRedraw(nullptr);
  scene_.Quit();
  const int code = shotFailed_ ? 1 : 0;
  return Device::ExitCode() != 0 ? Device::ExitCode() : code;
}

}  // namespace mavrel::engine
