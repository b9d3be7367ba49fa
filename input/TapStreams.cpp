#include "input/TapStreams.h"

#include "input/ExecuteRules.h"

namespace mavrel::input {

TapStream::TapStream(InputEventStream& stream, float beforeTime)
    : InputEventStream(stream), endBefore(FloatContainer::Instance<FloatContainer>(beforeTime)) {
  executeRules.push_back(TimeRule::ExecuteBefore(FloatContainer::ProviderOf(endBefore)));
}

void TapStream::Add(const Handler& handler, std::vector<ExecuteRule> rules) {
  for (auto& rule : rules) executeRules.push_back(std::move(rule));
  Register(handler, executeRules);
}

LongTapStream::LongTapStream(InputEventStream& stream, float before, float after)
    : TapStream(stream, before), endAfter(FloatContainer::Instance<FloatContainer>(after)) {
  executeRules.push_back(TimeRule::ExecuteAfter(FloatContainer::ProviderOf(endAfter)));
}

MultiTapStream::MultiTapStream(InputEventStream& stream, float before, int32_t count)
    : TapStream(stream, before), tapCount(IntContainer::Instance<IntContainer>(count)) {
  executeRules.push_back(CountRule::ExecuteWhenTapCountIs(IntContainer::ProviderOf(tapCount)));
}

}  // namespace mavrel::input
