#include "engine/Application.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace mavrel::engine {

struct Application::Loop {
  RunOptions options;
  std::vector<long> due;  // the frames pictured, in order
  bool several = false;
  size_t next = 0;  // the next of `due`
  bool lastTaken = false;
  long frame = 1;
};

namespace {

// Marks asked for from outside (SIGUSR1, by tools/measure-rest.sh): the loop logs its frame counts
// at each, so that what a stretch of rest cost in frames can be told.
volatile std::sig_atomic_t marksAsked = 0;
extern "C" void AskForMark(int) { marksAsked = marksAsked + 1; }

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
  ++framesRun_;
  // A picture that stays once shown is read after it is shown (in a window, from what the window
  // was given); one that flips is read before, and only when the frame was drawn.
  const bool keeps = renderer && renderer->KeepsPicture();
  if (renderer && scene_.FrameDrawn()) {
    ++framesDrawn_;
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

void Application::LogMarks() {
  const long asked = marksAsked;
  if (asked == marksLogged_) return;
  marksLogged_ = asked;
  Log::Debug("Frames at mark " + std::to_string(asked) + ": " + std::to_string(framesRun_) + " run, " +
             std::to_string(framesDrawn_) + " drawn");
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

bool Application::Rest() {
  if (InputActive(scene_.input())) return true;
  if (Renderer* r = backend_.GetRenderer(); r && (r->NeedsRedraw() || r->HasStaleAreas())) return true;
  const double now = scene_.time().realtimeSinceStartup;
  const double period = 1.0 / FrameRate::Target();
  const double due = scene_.NextFrameDue();
  if (due - now <= period) return true;  // the next frame's turn comes first anyway
  const double elapsed = backend_.Rest(due - now);
  LogMarks();
  if (elapsed < 0) return false;
  // What passed beyond one frame reaches clocks and waits first, without input and without drawing,
  // so that the frame after a rest is as long as any other: what it wakes (the routine that was due,
  // an animation the input starts) takes its first step in a frame of the usual length.
  if (elapsed > period) {
    scene_.input().BeginFrame();
    scene_.Frame(elapsed - period, nullptr);
    ++framesRun_;
  }
  return true;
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
#ifdef SIGUSR1
  if (resting_) std::signal(SIGUSR1, AskForMark);
#endif
  // What the loop keeps from turn to turn is held by the turns themselves, not by this frame: a
  // browser's backend calls them after this function's stack is gone.
  auto loop = std::make_shared<Loop>();
  loop->options = options;
  loop->due = options.screenshotFrames;
  std::sort(loop->due.begin(), loop->due.end());
  loop->due.erase(std::unique(loop->due.begin(), loop->due.end()), loop->due.end());
  loop->several = loop->due.size() > 1;
  loop->lastTaken = !shots || !loop->due.empty();  // no frame asked for: the last one
  auto turn = [this, loop, shots]() -> bool {
    const RunOptions& run = loop->options;
    if (run.frames >= 0 && loop->frame > run.frames) return false;
    LogMarks();
    if (resting_ && !Rest()) return true;
    const bool last = run.frames > 0 && loop->frame == run.frames;
    if (shots && shotPath_.empty()) {
      if (loop->next < loop->due.size() && loop->frame >= loop->due[loop->next]) {
        shotPath_ = ScreenshotPath(run.screenshot, loop->due[loop->next++], loop->several);
      } else if (!loop->lastTaken && last) {
        shotPath_ = run.screenshot;
        loop->lastTaken = true;
      }
    }
    ++loop->frame;
    return Step();
  };
  return backend_.RunLoop(turn, [this, loop] { return Finish(loop->options, *loop); });
}

int Application::Finish(const RunOptions& options, const Loop& loop) {
  const bool shots = !options.screenshot.empty();
  // The loop ended before a screenshot could be taken: the last frame drawn is what there is.
  if (shots && shotPath_.empty() && shotsTaken_ == 0)
    shotPath_ = loop.due.empty() ? options.screenshot : ScreenshotPath(options.screenshot, loop.due.front(), loop.several);
  if (!shotPath_.empty()) shotFailed_ = !WriteScreenshot() || shotFailed_;
  if (!backend_.Headless()) {
    Log::Debug("Frame work: " + stats_.Summary());
    Log::Debug("Frames left undrawn (unchanged): " + std::to_string(undrawn_));
    Log::Debug("Frames run: " + std::to_string(framesRun_) + ", drawn: " + std::to_string(framesDrawn_));
  }
  scene_.SetWholeRedraw(nullptr);
  scene_.Quit();
  const int code = shotFailed_ ? 1 : 0;
  return Device::ExitCode() != 0 ? Device::ExitCode() : code;
}

}  // namespace mavrel::engine
