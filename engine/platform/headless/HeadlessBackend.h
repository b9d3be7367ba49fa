// The headless backend: no window and no audio device, a fixed time step, scripted input.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/Renderer.h"

namespace mavrel::engine {

// Device services that touch nothing outside the process; tests read what was asked of them.
class HeadlessDeviceServices : public DeviceServices {
 public:
  std::vector<std::string> openedLinks;
  std::vector<int> vibrations;
  int fullscreenToggles = 0;
  std::string language = "en";
  // What was put on the clipboard last; a device without a clipboard refuses when `hasClipboard` is off.
  std::string clipboard;
  bool hasClipboard = true;
  // Makes the off-screen pictures (the program gives it SDL's software renderer; none by default).
  std::function<std::unique_ptr<Renderer>(int width, int height)> pictureRenderer;
  bool OpenLink(const std::string& url) override {
    openedLinks.push_back(url);
    return true;
  }
  std::string SystemLanguage() override { return language; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  void ToggleFullscreen() override { ++fullscreenToggles; }
  bool SetClipboardText(const std::string& text) override {
    if (!hasClipboard) return false;
    clipboard = text;
    return true;
  }
  std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height) override {
    return pictureRenderer ? pictureRenderer(width, height) : nullptr;
  }
};

class HeadlessBackend : public Backend {
 public:
  // `renderer` may be an off-screen target for screenshots; by default nothing is drawn.
  explicit HeadlessBackend(std::unique_ptr<Renderer> renderer = nullptr, double frameDelta = 1.0 / 60.0);

  // Called every frame with the frame number (from 1) to fill in scripted input.
  std::function<void(InputState&, long frame)> inputScript;

  void PollInput(InputState& input, bool& quit) override;
  double NextFrameDelta(int) override { return frameDelta_; }
  Renderer* GetRenderer() override { return renderer_.get(); }
  DeviceServices& Device() override { return device_; }
  bool Headless() const override { return true; }

  HeadlessDeviceServices& HeadlessDevice() { return device_; }
  void SetFrameDelta(double seconds) { frameDelta_ = seconds; }

 private:
  std::unique_ptr<Renderer> renderer_;
  double frameDelta_;
  long frame_ = 0;
  HeadlessDeviceServices device_;
};

}  // namespace mavrel::engine
