#include "progress/CoolDown.h"

#include <algorithm>
#include <cstdio>

#include "progress/PuzzlePlayerStats.h"

namespace mavrel::progress {

namespace {

// At least two digits, a minus sign in front when negative ("05", "-05").
std::string TwoDigits(int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", static_cast<long long>(value < 0 ? -value : value));
  return text;
}

}  // namespace

bool CoolDown::IsCoolDownDone(const engine::DateTime& current, const engine::DateTime& end) { return current >= end; }

engine::DateTime CoolDown::AssignCoolDown(const engine::DateTime& current) {
  return current.AddSeconds(int64_t{COOL_DOWN_HOURS} * 60 * 60);
}

std::string CoolDown::GetTimeLeft(const engine::DateTime& current, const engine::DateTime& end) {
  // The whole hours left (a span of more than a day shows them all, never the hours within a day).
  const int64_t left = end.ToSeconds() - current.ToSeconds() + 59;
  const int64_t hours = std::max<int64_t>(0, left / 3600);
  const int64_t minutes = (left / 60) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes);
}

engine::DateTime CoolDown::GetCoolDownEnd(const model::Sequence& sequence, bool isHard) {
  return isHard ? PuzzlePlayerStats::hardSequenceRewardCoolDown.GetCoolDownEnd(sequence)
                : PuzzlePlayerStats::sequenceRewardCoolDown.GetCoolDownEnd(sequence);
}

}  // namespace mavrel::progress
