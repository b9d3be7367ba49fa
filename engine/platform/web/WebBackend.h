// The browser's backend: the SDL window backend on the page's canvas, driven by the browser's
// animation frames instead of a loop of its own, with the browser's links and vibration.
#pragma once

#include <functional>
#include <memory>

#include "engine/Platform.h"
#include "engine/platform/sdl/SdlWindowBackend.h"

namespace mavrel::engine::web {

// Device services of the page: links open in a new tab, vibration is the browser's; the rest is
// SDL's, as on the desktop (the browser's languages come through SDL's preferred locales).
class WebDeviceServices final : public DeviceServices {
 public:
  explicit WebDeviceServices(DeviceServices& sdl) : sdl_(sdl) {}
  bool OpenLink(const std::string& url) override;
  std::string SystemLanguage() override { return sdl_.SystemLanguage(); }
  void Vibrate(int milliseconds) override;
  void ToggleFullscreen() override { sdl_.ToggleFullscreen(); }
  bool SetClipboardText(const std::string& text) override { return sdl_.SetClipboardText(text); }
  std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height) override {
    return sdl_.CreatePictureRenderer(width, height);
  }

 private:
  DeviceServices& sdl_;
};

class WebBackend final : public Backend {
 public:
  explicit WebBackend(std::unique_ptr<sdl::SdlWindowBackend> window);

  void PollInput(InputState& input, bool& quit) override { window_->PollInput(input, quit); }
  // The browser paces frames (RunLoop skips animation frames that come early for the target rate),
  // so this only measures: the real seconds since the last frame, at most a tenth of a second.
  double NextFrameDelta(int targetFps) override;
  Renderer* GetRenderer() override { return window_->GetRenderer(); }
  DeviceServices& Device() override { return device_; }
  bool Headless() const override { return false; }
  bool CanRest() const override { return true; }
  // Never sleeps: the seconds since the last frame once input waits or `seconds` have passed,
  // otherwise -1 (the loop asks again at the next animation frame).
  double Rest(double seconds) override;
  // Hands copies of `turn` and `finish` to the browser's animation frames and does not return: it
  // leaves the program's stack with a JavaScript exception. On its way out every exception wrapper
  // between main and here gives back its stack, so by the first animation frame only main's own
  // locals and the heap remain; what the two functions refer to must live there (Application::Run
  // keeps its loop's state on the heap). When `turn` says the game ended, the frames stop and
  // `finish` runs.
  int RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) override;

 private:
  static void Tick(void* self);

  std::unique_ptr<sdl::SdlWindowBackend> window_;
  WebDeviceServices device_;
  std::function<bool()> turn_;
  std::function<int()> finish_;
  double lastFrame_ = -1;  // milliseconds (the page's clock) when the last frame began
  int targetFps_ = 60;
  long frames_ = 0;  // frames run (NextFrameDelta calls)
  bool firstFrameSaid_ = false;
};

}  // namespace mavrel::engine::web
