#include "engine/platform/sdl/SdlDeviceServices.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace mavrel::engine::sdl {

SdlDeviceServices::~SdlDeviceServices() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::string SdlDeviceServices::SystemLanguage() {
  std::string code;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      for (const char* p = locales[0].language; *p; ++p) {
        if (!std::isalpha(static_cast<unsigned char>(*p))) {
          code.clear();
          break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
      }
    }
    SDL_free(locales);
  }
  // "C" and other non-languages fall through to the locale variables.
  if (code.size() == 2 || code.size() == 3) return code;
  return DesktopDeviceServices::SystemLanguage();
}

void SdlDeviceServices::StartControllers() {
  if (controllersStarted_) return;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info(std::string("No game-controller support, so no rumble: ") + SDL_GetError());
    return;
  }
  controllersStarted_ = true;
}

void SdlDeviceServices::Vibrate(int milliseconds) {
  StartControllers();
  if (!controllersStarted_) return DesktopDeviceServices::Vibrate(milliseconds);
  // Controllers come and go: drop the unplugged ones, open the new ones.
  std::erase_if(controllers_, [](SDL_GameController* c) {
    if (SDL_GameControllerGetAttached(c)) return false;
    SDL_GameControllerClose(c);
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i) || SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
  }
  if (controllers_.empty()) return DesktopDeviceServices::Vibrate(milliseconds);
  const Uint32 ms = static_cast<Uint32>(std::max(0, milliseconds));
  for (SDL_GameController* c : controllers_) SDL_GameControllerRumble(c, 0xC000, 0xC000, ms);
}

namespace {

// Whether a window manager runs that would carry out a fullscreen request: on X, one that follows
// the desktop's window-manager conventions says so on the root window; elsewhere there always is.
bool WindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(MAVREL_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &data) == Success &&
                     type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace

void SdlDeviceServices::ToggleFullscreen() {
  if (!window) return;
  if (coversDisplay_) {
    // Back to the window it was, border and all.
    coversDisplay_ = false;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowedW_, windowedH_);
    SDL_SetWindowPosition(window, windowedX_, windowedY_);
    return;
  }
  const bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_Rect display;
  if (!fullscreen && !WindowManagerRuns(window) &&
      SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) == 0) {
    // Nobody would make the window fullscreen and SDL would draw for a size it never gets: the
    // window covers the display itself, and is told its new size at once like any resized window.
    SDL_GetWindowPosition(window, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window, &windowedW_, &windowedH_);
    coversDisplay_ = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    return;
  }
  if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning(std::string("Could not switch fullscreen: ") + SDL_GetError());
}

bool SdlDeviceServices::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning(std::string("SDL could not set the clipboard: ") + SDL_GetError());
  return false;
}

// A picture is drawn to be kept: its art is always made at its own size, never stood in for.
std::unique_ptr<Renderer> SdlDeviceServices::CreatePictureRenderer(int width, int height) {
  std::unique_ptr<SdlRenderer> picture = SdlRenderer::Offscreen(width, height);
  if (picture) picture->DrawArtExactly();
  return picture;
}

}  // namespace mavrel::engine::sdl
