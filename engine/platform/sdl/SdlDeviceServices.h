// Desktop device services of a window: the system language from SDL's preferred locales first, the
// desktop's clipboard, and pictures drawn with SDL's software renderer.
#pragma once

#include <string>

#include "engine/Platform.h"

namespace mavrel::engine::sdl {

class SdlDeviceServices : public DesktopDeviceServices {
 public:
  // The first preferred locale's language SDL knows of; else the locale variables, else "en".
  std::string SystemLanguage() override;
  // Needs SDL's video (the window's backend has it).
  bool SetClipboardText(const std::string& text) override;
  std::unique_ptr<Renderer> CreatePictureRenderer(int width, int height) override;
};

}  // namespace mavrel::engine::sdl
