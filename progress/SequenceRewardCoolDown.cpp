#include "progress/SequenceRewardCoolDown.h"

#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "model/Sequence.h"
#include "progress/CoolDown.h"
#include "progress/StoredDateTime.h"

namespace mavrel::progress {

namespace {
// The stored ends already reported as lying too far ahead, so each is said once per run.
struct FarEndsReported {
  std::set<std::string> ends;
};
}  // namespace

engine::DateTime SequenceRewardCoolDown::GetCoolDownEnd(const model::Sequence& sequence) const {
  return GetCoolDownEnd(sequence.sequenceNumber);
}

engine::DateTime SequenceRewardCoolDown::GetCoolDownEnd(int sequenceNumber) const {
  const engine::DateTime now = engine::Clock::Now();
  const std::string key = KeyFor(sequenceNumber);
  const engine::DateTime end = ReadStoredDateTime(key).value_or(now);
  if (end <= CoolDown::AssignCoolDown(now)) return end;
  // Further ahead than a cool-down lasts: the clock was set back. The reward is there again.
  if (engine::Context::Current().Get<FarEndsReported>().ends.insert(key + " " + end.ToString()).second)
    engine::Log::Warning("Stored cool-down end \"" + key + "\" (" + end.ToString() + ") lies further after now (" +
                         now.ToString() + ") than a cool-down lasts; it reads as now");
  return now;
}

void SequenceRewardCoolDown::ActivateCoolDown(const model::Sequence& sequence) {
  WriteStoredDateTime(KeyFor(sequence.sequenceNumber), CoolDown::AssignCoolDown(engine::Clock::Now()));
}

}  // namespace mavrel::progress
