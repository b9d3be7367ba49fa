#include "game/Counter.h"

#include <cmath>
#include <limits>

#include "model/Sequence.h"

namespace mavrel::game {

void SecondCounter::OnUpdate(float deltaTime) {
  if (enabled) currentSequence->SpendTime(deltaTime);
}

void SecondCounter::OnPlayHurryUp() { lastAlarmSecond = static_cast<int>(std::trunc(GetValue())); }

bool SecondCounter::IsCounterDone() const { return enabled && currentSequence->GetTime() <= 0; }

float SecondCounter::GetValue() const { return currentSequence->GetTime(); }

std::string SecondCounter::ToString() const {
  const float time = currentSequence->GetTime();
  if (time == std::numeric_limits<float>::infinity()) return "--";
  return std::to_string(static_cast<long long>(std::trunc(time)));
}

bool MoveCounter::IsCounterDone() const { return enabled && currentSequence->GetMovesLeft() <= 0; }

float MoveCounter::GetValue() const { return static_cast<float>(currentSequence->GetMovesLeft()); }

std::string MoveCounter::ToString() const { return std::to_string(currentSequence->GetMovesLeft()); }

void StopwatchCounter::OnUpdate(float deltaTime) {
  if (enabled) currentSequence->SpendTime(deltaTime);
}

float StopwatchCounter::GetValue() const { return currentSequence->TimeSpent(); }

std::string StopwatchCounter::Text(float seconds) {
  const long long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long long>(std::trunc(seconds)) : 0;
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  const auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  if (h > 0) return std::to_string(h) + ":" + two(m) + ":" + two(s);
  return std::to_string(m) + ":" + two(s);
}

}  // namespace mavrel::game
