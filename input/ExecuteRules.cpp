#include "input/ExecuteRules.h"

#include "input/TouchTimeUtil.h"

namespace mavrel::input {

ExecuteRule TimeRule::ExecuteBefore(std::function<float()> seconds) {
  return [seconds = std::move(seconds)](const InputEventList& events) {
    float limit = seconds();
    if (!(limit > 0)) return true;
    float now = TouchTimeUtil::GetTime();
    for (const InputEvent* e : events)
      if (limit < now - e->startTime) return false;
    return true;
  };
}

ExecuteRule TimeRule::ExecuteAfter(std::function<float()> seconds) {
  return [seconds = std::move(seconds)](const InputEventList& events) {
    float limit = seconds();
    if (!(limit > 0)) return true;
    float now = TouchTimeUtil::GetTime();
    for (const InputEvent* e : events)
      if (now < e->startTime + limit) return false;
    return true;
  };
}

ExecuteRule CountRule::ExecuteWhenTapCountIs(std::function<int32_t()> amount) {
  return [amount = std::move(amount)](const InputEventList& events) {
    int32_t want = amount();
    if (want <= 0) return true;
    for (const InputEvent* e : events)
      if (e->tapCount != want) return false;
    return true;
  };
}

}  // namespace mavrel::input
