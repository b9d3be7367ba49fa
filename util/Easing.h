// Easing curves: each maps progress k (elapsed / duration, 0 to 1) to eased progress; k is not clamped.
#pragma once

#include <cmath>

namespace mavrel::util {

struct Easing {
  struct Quadratic {
    static float In(float k) { return k * k; }
    static float Out(float k) { return k * (2 - k); }
  };
  struct Quartic {
    static float In(float k) { return k * k * k * k; }
    static float Out(float k) {
      float m = k - 1;
      return 1 - m * m * m * m;
    }
  };
  struct Sinusoidal {
    static constexpr float PI = 3.14159265358979323846f;
    static float In(float k) { return 1 - std::cos(k * PI / 2); }
    static float InOut(float k) { return 0.5f * (1 - std::cos(PI * k)); }
  };
};

}  // namespace mavrel::util
