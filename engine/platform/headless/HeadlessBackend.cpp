#include "engine/platform/headless/HeadlessBackend.h"

namespace mavrel::engine {

HeadlessBackend::HeadlessBackend(std::unique_ptr<Renderer> renderer, double frameDelta)
    : renderer_(std::move(renderer)), frameDelta_(frameDelta) {}

void HeadlessBackend::PollInput(InputState& input, bool&) {
  ++frame_;
  if (renderer_) {
    input.screenWidth = renderer_->Width();
    input.screenHeight = renderer_->Height();
  }
  if (inputScript) inputScript(input, frame_);
}

}  // namespace mavrel::engine
