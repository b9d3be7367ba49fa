// Desktop device services over SDL: the system language from SDL's preferred locales first, the
// hurry-up pulse as a game controller's rumble where one is plugged in, fullscreen, the desktop's
// clipboard, and pictures drawn with SDL's software renderer.
#pragma once

#include <string>
#include <vector>

#include "engine/Platform.h"

struct SDL_Window;
struct _SDL_GameController;

namespace mavrel::engine::sdl {

class SdlDeviceServices : public DesktopDeviceServices {
 public:
  SdlDeviceServices() = default;
  SdlDeviceServices(const SdlDeviceServices&) = delete;
  SdlDeviceServices& operator=(const SdlDeviceServices&) = delete;
  ~SdlDeviceServices() override;

  // The window fullscreen toggles; set by the window backend.
  SDL_Window* window = nullptr;

  // The first preferred locale's language SDL knows of; else the locale variables, else "en".
  std::string SystemLanguage() override;
  // Rumbles every plugged-in game controller; without one, does nothing (as the desktop does).
  void Vibrate(int milliseconds) override;
  // Between fullscreen on the window's display and the window it was. Fullscreen is the window
  // manager's to carry out; where none runs (a bare X server), the window itself takes the whole
  // display, without its border, and goes back to where it was.
  void ToggleFullscreen() override;
  // Needs SDL's video (the window's backend has it).
  bool SetClipboardText(const std::string& text) override;
  std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height) override;

  // Starts SDL's game-controller support (so that a first pulse does not wait for it).
  void StartControllers();

 private:
  bool controllersStarted_ = false;
  bool coversDisplay_ = false;  // fullscreen made by hand, with no window manager to make it
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
  std::vector<_SDL_GameController*> controllers_;
};

}  // namespace mavrel::engine::sdl
