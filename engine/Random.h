// The one seedable uniform random source of the running game (kept in its context).
#pragma once

#include <cstdint>

namespace mavrel::engine {

class Random {
 public:
  // Restarts the sequence; the same seed gives the same draws.
  static void Seed(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform float in [0, 1).
  static float Value();
  // A non-negative 31-bit integer.
  static int Next();
  // A value to seed a fresh, independent generator from this source.
  static uint64_t NextSeed();
  // A seed from the wall clock and the system's entropy: different at every call and every start.
  static uint64_t FreshSeed();
};

}  // namespace mavrel::engine
