// Tap, long-tap and double-tap streams: rule-guarded views onto the registry of an end stream.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "input/Container.h"
#include "input/InputEventStream.h"

namespace mavrel::input {

// Handlers added here live in, and run with, the stream it is built on. Rules given with a handler
// are kept and also guard every handler added through this tap stream later.
class TapStream : public InputEventStream {
 public:
  TapStream(InputEventStream& stream, float beforeTime);

  std::shared_ptr<FloatContainer> endBefore;  // upper limit of a press's length, seconds
  std::vector<ExecuteRule> executeRules;

  void Add(const Handler& handler, std::vector<ExecuteRule> rules = {}) override;
};

class LongTapStream : public TapStream {
 public:
  LongTapStream(InputEventStream& stream, float before, float after);
  std::shared_ptr<FloatContainer> endAfter;  // lower limit of a press's length, seconds
};

class MultiTapStream : public TapStream {
 public:
  MultiTapStream(InputEventStream& stream, float before, int32_t tapCount);
  std::shared_ptr<IntContainer> tapCount;
};

}  // namespace mavrel::input
