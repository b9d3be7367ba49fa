// Rule factories for input streams: limits on how long the events have lasted and on tap counts.
#pragma once

#include <cstdint>
#include <functional>

#include "input/InputEventStream.h"

namespace mavrel::input {

class TimeRule {
 public:
  // Every event started at most seconds() ago (no limit when seconds() <= 0).
  static ExecuteRule ExecuteBefore(std::function<float()> seconds);
  // Every event started at least seconds() ago (no limit when seconds() <= 0).
  static ExecuteRule ExecuteAfter(std::function<float()> seconds);
};

class CountRule {
 public:
  // Every event has tap count amount() (no limit when amount() <= 0).
  static ExecuteRule ExecuteWhenTapCountIs(std::function<int32_t()> amount);
};

}  // namespace mavrel::input
