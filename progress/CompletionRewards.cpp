#include "progress/CompletionRewards.h"

#include "engine/Prefs.h"
#include "model/Sequence.h"
#include "progress/CoolDown.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::progress {

CompletionRewards::Result CompletionRewards::Credit(const model::Sequence* sequence, const std::vector<LootBoxType>& boxes,
                                                    game::GameModeType mode, const engine::DateTime& now) {
  Result result;
  const bool hard = sequence != nullptr && sequence->IsHard();
  // Cool-downs belong to the numbered sequences; the other modes play a private one.
  const bool coolsDown = sequence != nullptr && game::PlaysNumberedSequences(mode);
  result.coolDownEnd = coolsDown ? CoolDown::GetCoolDownEnd(*sequence, hard) : now;
  result.hasCooldownEnded = CoolDown::IsCoolDownDone(now, result.coolDownEnd);

  engine::Prefs::Transaction transaction;  // the boxes and the new cool-down together
  PuzzlePlayerStats::GiveLootBoxes(boxes);
  if (coolsDown && result.hasCooldownEnded) {
    if (hard) PuzzlePlayerStats::hardSequenceRewardCoolDown.ActivateCoolDown(*sequence);
    else PuzzlePlayerStats::sequenceRewardCoolDown.ActivateCoolDown(*sequence);
  }
  return result;
}

}  // namespace mavrel::progress
