// Helpers for the progress tests: an in-memory preference store per test, a set clock, and
// the platform's recorder (the achievements kept, the pulses asked for).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "tests/support/services/PlatformRecorder.h"

namespace mavrel::progress::fixtures {

inline const engine::DateTime NOON{2024, 5, 1, 12, 0, 0};

// A fresh in-memory store, the clock set to NOON and a fixed seed for every test.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set(NOON);
    engine::Random::Seed(20240501);
    platform.Start();
  }
  engine::Prefs prefs;
  testsupport::PlatformRecorder platform;
};

}  // namespace mavrel::progress::fixtures
