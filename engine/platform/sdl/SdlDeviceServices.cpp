#include "engine/platform/sdl/SdlDeviceServices.h"

#include <SDL.h>

#include <cctype>

#include "engine/Log.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace mavrel::engine::sdl {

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

bool SdlDeviceServices::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning(std::string("SDL could not set the clipboard: ") + SDL_GetError());
  return false;
}

std::unique_ptr<Renderer> SdlDeviceServices::CreatePictureRenderer(int width, int height) {
  return SdlRenderer::Offscreen(width, height);
}

}  // namespace mavrel::engine::sdl
