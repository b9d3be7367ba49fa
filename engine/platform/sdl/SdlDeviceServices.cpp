#include "engine/platform/sdl/SdlDeviceServices.h"

#include <SDL.h>

#include <cctype>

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

}  // namespace mavrel::engine::sdl
