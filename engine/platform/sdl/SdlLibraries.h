// Shared start-up and shut-down of SDL, SDL_image and SDL_ttf for every SDL object of the backend.
#pragma once

#include <cstdint>

namespace mavrel::engine::sdl {

// While alive, SDL (with no subsystem), SDL_ttf and SDL_image are initialised; the last one to go
// shuts them down. Subsystems such as video are asked for on top with InitSubSystem.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  // False when a library could not start (the reason is logged once).
  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace mavrel::engine::sdl
