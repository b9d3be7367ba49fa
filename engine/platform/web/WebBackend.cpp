#include "engine/platform/web/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

// Writes what the store holds back for its next save (a language picked, a shared link): the page
// calls it when it is hidden or goes away, where the desktop game saves when it quits. Its commit
// then goes on to IndexedDB (WebStore.cpp, pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void mavrel_save_store() {
  if (mavrel::engine::Context::CurrentOrNull()) mavrel::engine::Prefs::Current().Save();
}

namespace mavrel::engine::web {
namespace {
constexpr double MAX_DELTA = 0.1;  // the longest frame time handed to the game, as on the desktop
}  // namespace

bool WebDeviceServices::OpenLink(const std::string& url) {
  // The address goes to the page as a string, never as code; only web addresses are opened.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("Not opening \"" + Log::Excerpt(url) + "\": only http and https addresses open in the browser");
    return false;
  }
  // The press that asked for it was a moment ago, so the browser lets the page open a tab.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

void WebDeviceServices::Vibrate(int milliseconds) {
  // Before the player's first press the browser refuses (and complains): the call is left out then.
  EM_ASM({
    var pressed = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && pressed) navigator.vibrate($0);
  }, std::max(0, milliseconds));
}

WebBackend::WebBackend(std::unique_ptr<sdl::SdlWindowBackend> window)
    : window_(std::move(window)), device_(window_->Device()) {}

double WebBackend::NextFrameDelta(int targetFps) {
  targetFps_ = std::max(1, targetFps);
  ++frames_;
  const double now = emscripten_get_now();
  const double delta = lastFrame_ < 0 ? 1.0 / targetFps_ : (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  return std::min(delta, MAX_DELTA);
}

double WebBackend::Rest(double seconds) {
  const double elapsed = lastFrame_ < 0 ? seconds : (emscripten_get_now() - lastFrame_) / 1000.0;
  SDL_PumpEvents();
  if (elapsed >= seconds || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    lastFrame_ = -1;  // the next frame is paced afresh, one period long
    return elapsed;
  }
  return -1;
}

int WebBackend::RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) {
  turn_ = turn;
  finish_ = finish;
  // 0: the browser's animation frames; true: leave the caller at once (see the header).
  emscripten_set_main_loop_arg(&WebBackend::Tick, this, 0, true);
  return 0;  // not reached
}

void WebBackend::Tick(void* data) {
  auto* self = static_cast<WebBackend*>(data);
  // Animation frames come at the display's rate; a lower target rate skips those that come early
  // (a little slack, so that 60 on a 60 Hz display never skips one).
  if (self->lastFrame_ >= 0 && emscripten_get_now() - self->lastFrame_ < 1000.0 / self->targetFps_ - 4.0) return;
  if (!self->turn_()) {
    emscripten_cancel_main_loop();
    const int code = self->finish_();
    mavrel_save_store();  // as the desktop game does once its loop ends
    Log::Info("The game ended (exit code " + std::to_string(code) + ")");
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, code);
    return;
  }
  if (!self->firstFrameSaid_ && self->frames_ > 0) {
    // The page reads when the first frame was on the canvas.
    self->firstFrameSaid_ = true;
    EM_ASM({ Module.firstFrameMs = performance.now(); if (Module.onFirstFrame) Module.onFirstFrame(); });
  }
}

}  // namespace mavrel::engine::web
