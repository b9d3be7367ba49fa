// The web build's entry points of the SDL platform (engine/platform/sdl/SdlPlatform.h): the window
// is the page's canvas, driven by the browser's animation frames.
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/sdl/SdlRenderer.h"
#include "engine/platform/sdl/SdlWindowBackend.h"
#include "engine/platform/web/WebBackend.h"

namespace mavrel::engine::sdl {

std::unique_ptr<Backend> CreateWindowBackend(const WindowOptions& options) {
  std::unique_ptr<SdlWindowBackend> window = SdlWindowBackend::Create(options);
  if (!window) return nullptr;
  return std::make_unique<web::WebBackend>(std::move(window));
}

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
  return SdlRenderer::Offscreen(width, height);
}

}  // namespace mavrel::engine::sdl
