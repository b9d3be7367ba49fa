// The window backend: an SDL window with its renderer, touch, mouse and keys, and frame pacing.
#pragma once

#include <memory>

#include "engine/Platform.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/SdlDeviceServices.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/platform/sdl/SdlLibraries.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlTextInput.h"
#include "engine/platform/sdl/TouchTracker.h"

namespace mavrel::engine::sdl {

// Positions of touches and the mouse are output pixels of the renderer (drawable pixels on a
// high-DPI screen), like everything the renderer draws.
class SdlWindowBackend final : public Backend {
 public:
  // Opens the window; nullptr with an error in the log when there is no display or no renderer.
  static std::unique_ptr<SdlWindowBackend> Create(const WindowOptions& options);
  ~SdlWindowBackend() override;

  void PollInput(InputState& input, bool& quit) override;
  double NextFrameDelta(int targetFps) override { return pacer_.Next(targetFps); }
  Renderer* GetRenderer() override { return renderer_.get(); }
  DeviceServices& Device() override { return device_; }
  bool Headless() const override { return false; }
  bool CanRest() const override { return true; }
  double Rest(double seconds) override;

 private:
  SdlWindowBackend() = default;
  void HandleEvent(const SDL_Event& event, InputState& input, bool& quit);
  Vec2 WindowToOutput(float x, float y) const;
  void ReleaseMouse(InputState& input);
  // Every press ends where it was last seen, as a lift would end it: the window will not report
  // the lifts (it lost the focus, went to the background) or positions before and after no longer
  // compare (it changed shape).
  void EndPresses(InputState& input);
  // Minimised, hidden or left for another app: the presses and keys end and the game is told.
  void GoToBackground(InputState& input);

  SdlLibraries libraries_;
  bool videoStarted_ = false;
  WindowPtr window_;
  std::unique_ptr<SdlRenderer> renderer_;
  TouchTracker touches_;
  TextInputSwitch textInput_;
  FramePacer pacer_;
  SdlDeviceServices device_;
};

}  // namespace mavrel::engine::sdl
