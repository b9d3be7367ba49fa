#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindowBackend.h"

namespace mavrel::engine::sdl {

std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options) {
  return SdlWindowBackend::Create(options);
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
  return SdlRenderer::Offscreen(width, height);
}

}  // namespace mavrel::engine::sdl
