// What a backend gives the frame loop: input sampling, frame pacing, a renderer, device services.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/Renderer.h"

namespace mavrel::engine {

// Services of the device the game runs on; desktop forms and test doubles implement it.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  // Opens a web address in the user's browser; false when it could not be handed over.
  virtual bool OpenLink(const std::string& url) = 0;
  // The system language as a lower-case ISO 639-1 code ("en", "de", ...); "en" when unknown.
  virtual std::string SystemLanguage() = 0;
  // A short vibration; desktops have none.
  virtual void Vibrate(int milliseconds) = 0;
  // A window between fullscreen and windowed; a device without windows ignores it.
  virtual void ToggleFullscreen() {}
  // Puts the text on the system clipboard; false when there is no clipboard to put it on.
  virtual bool SetClipboardText(const std::string& text) {
    (void)text;
    return false;
  }
  // An off-screen target of that many pixels to draw a picture in and save it (Renderer::SaveScreenshot);
  // none when this device cannot draw one.
  virtual std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height) {
    (void)width;
    (void)height;
    return nullptr;
  }
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Fills this frame's input (edges cleared first); sets `quit` when the user closed the window.
  virtual void PollInput(InputState& input, bool& quit) = 0;
  // Waits as the backend paces frames to `targetFps` and returns the real seconds of this frame.
  virtual double NextFrameDelta(int targetFps) = 0;
  // Where frames are drawn; may be empty when nothing is drawn.
  virtual Renderer* GetRenderer() = 0;
  virtual DeviceServices& Device() = 0;
  virtual bool Headless() const = 0;
  // Whether the frame loop may sleep between frames while nothing moves (a window may; headless
  // runs step every frame).
  virtual bool CanRest() const { return false; }
  // Sleeps until input is waiting or `seconds` have passed since the last frame began (infinity:
  // until input); returns the real seconds since the last frame began. The next frame is then
  // paced afresh, one period long. A backend that may not sleep (a browser's) returns at once, a
  // negative number while neither has happened: the loop then runs no frame this turn.
  virtual double Rest(double seconds) {
    (void)seconds;
    return 0;
  }
  // Calls `turn` until it returns false, then returns what `finish` returns. A browser's backend
  // calls copies of `turn` from the browser's animation frames instead, returning to the browser
  // between them, and never returns; the caller's stack is gone by then, so neither may refer to it.
  virtual int RunLoop(const std::function<bool()>& turn, const std::function<int()>& finish) {
    while (turn()) {
    }
    return finish();
  }
};

// The device services of the running game, for the game's static facades.
class Device {
 public:
  static void SetServices(DeviceServices* services);
  static bool OpenLink(const std::string& url);
  static std::string SystemLanguage();
  static void Vibrate(int milliseconds);
  static void ToggleFullscreen();
  // False (with a warning) when the text could not be put on the clipboard.
  static bool SetClipboardText(const std::string& text);
  // None (with a warning) when the device cannot draw pictures off-screen.
  static std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height);
  // Asks the frame loop to stop after this frame; the program then exits with `exitCode`.
  static void Quit(int exitCode = 0);
  static bool QuitRequested();
  static int ExitCode();
  static void ClearQuit();
};

// Desktop services: links go to xdg-open (as one argument, never through a shell), the language
// comes from the locale variables, vibration only logs at debug level.
class DesktopDeviceServices : public DeviceServices {
 public:
  bool OpenLink(const std::string& url) override;
  std::string SystemLanguage() override;
  void Vibrate(int milliseconds) override;
};

}  // namespace mavrel::engine
