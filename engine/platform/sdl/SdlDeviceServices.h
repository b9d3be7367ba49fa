// Desktop device services whose system language comes from SDL's preferred locales first.
#pragma once

#include <string>

#include "engine/Platform.h"

namespace mavrel::engine::sdl {

class SdlDeviceServices : public DesktopDeviceServices {
 public:
  // The first preferred locale's language SDL knows of; else the locale variables, else "en".
  std::string SystemLanguage() override;
};

}  // namespace mavrel::engine::sdl
