#include "input/TouchTimeUtil.h"

#include "engine/Time.h"

namespace mavrel::input {

namespace {
std::unique_ptr<TouchTimeHandler>& Slot() {
  static auto* slot = new std::unique_ptr<TouchTimeHandler>();
  return *slot;
}
}  // namespace

float TouchTimeHandler::GetTime() { return bound_ ? static_cast<float>(bound_->time) : 0.0f; }

TouchTimeHandler& TouchTimeUtil::timeHandler() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<TouchTimeHandler>();
  return *slot;
}

void TouchTimeUtil::SetTimeHandler(std::unique_ptr<TouchTimeHandler> handler) { Slot() = std::move(handler); }

}  // namespace mavrel::input
