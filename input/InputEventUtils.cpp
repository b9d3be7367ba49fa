#include "input/InputEventUtils.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Context.h"

namespace mavrel::input {

using engine::Vec2;

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// The screen size the input handler sampled last, per game.
struct SampledScreen {
  int width = 1080;
  int height = 1920;
};

SampledScreen& Screen() { return engine::Context::Current().Get<SampledScreen>(); }
}  // namespace

Vec2 InputEventUtils::GetDelta(const InputEvent& e) { return e.CurrentPosition() - e.PreviousPosition(); }

Vec2 InputEventUtils::GetDeltaAfterStart(const InputEvent& e) { return e.CurrentPosition() - e.StartPosition(); }

Vec2 InputEventUtils::GetScreenDelta(Vec2 delta, int screenWidth, int screenHeight) {
  return {screenWidth > 0 ? delta.x / static_cast<float>(screenWidth) : 0.0f,
          screenHeight > 0 ? delta.y / static_cast<float>(screenHeight) : 0.0f};
}

Vec2 InputEventUtils::GetScreenDelta(Vec2 delta) {
  const SampledScreen& screen = Screen();
  return GetScreenDelta(delta, screen.width, screen.height);
}

Vec2 InputEventUtils::GetCanvasDelta(Vec2 delta, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {0, 0};
  float scale;
  Vec2 offset;
  engine::Canvas::Fit(screenWidth, screenHeight, scale, offset);
  return {delta.x / (engine::Canvas::REFERENCE_WIDTH * scale), delta.y / (engine::Canvas::REFERENCE_HEIGHT * scale)};
}

Vec2 InputEventUtils::GetCanvasDelta(Vec2 delta) {
  const SampledScreen& screen = Screen();
  return GetCanvasDelta(delta, screen.width, screen.height);
}

float InputEventUtils::GetAngle(Vec2 direction) {
  return std::atan2(direction.x, direction.y) * DEGREES_PER_RADIAN + 180.0f;
}

void InputEventUtils::SetScreenSize(int width, int height) {
  Screen() = {width, height};
}

}  // namespace mavrel::input
