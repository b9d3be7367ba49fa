// Keeps the engine log off the console while tests run; tests read it through LogCapture.
#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {
struct QuietLog : ::testing::Environment {
  void SetUp() override { mavrel::engine::Log::SetConsole(false); }
};
const auto* const quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
}  // namespace
