#include "engine/platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>
#include <string>

#include "engine/Log.h"

namespace mavrel::engine::sdl {
namespace {
// Objects of the backend are made on the main thread and, for the audio device, on its opener.
std::mutex gMutex;
int gUsers = 0;
bool gOk = false;
}  // namespace

SdlLibraries::SdlLibraries() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gUsers++ == 0) {
    gOk = true;
    if (SDL_Init(0) != 0) {
      Log::Error(std::string("Could not start SDL: ") + SDL_GetError());
      gOk = false;
    }
    if (TTF_Init() != 0) {
      Log::Error(std::string("Could not start SDL_ttf: ") + TTF_GetError());
      gOk = false;
    }
    // SVG support is built into SDL_image; PNG needs its loader started.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
      Log::Warning(std::string("SDL_image has no PNG loader: ") + IMG_GetError());
    }
  }
  ok_ = gOk;
}

SdlLibraries::~SdlLibraries() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (--gUsers == 0) {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
}

}  // namespace mavrel::engine::sdl
