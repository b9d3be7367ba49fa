// Asks the engine for a high frame rate while something moves and a lower one at rest.
#pragma once

#include "engine/Component.h"

namespace mavrel::util {

class FrameRateSetter : public engine::Component {
 public:
  static constexpr int HIGH = 60;
  static constexpr int LOW = 45;

  // The target is 60 from the moment the component is created.
  void OnCreate() override { High(); }
  static void High();
  static void Low();
};

}  // namespace mavrel::util
