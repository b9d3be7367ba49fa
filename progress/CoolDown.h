// Date-time arithmetic of the six-hour loot-box cooldown of each sequence and variant.
#pragma once

#include <string>

#include "engine/Clock.h"

namespace mavrel::model {
class Sequence;
}

namespace mavrel::progress {

class CoolDown {
 public:
  static constexpr int COOL_DOWN_HOURS = 6;

  // True when `currentDateTime` is at or after `coolDownEndDateTime`.
  static bool IsCoolDownDone(const engine::DateTime& currentDateTime, const engine::DateTime& coolDownEndDateTime);
  // `currentDateTime` plus 6 hours.
  static engine::DateTime AssignCoolDown(const engine::DateTime& currentDateTime);
  // "HH:MM" of the time left, a started minute counting whole (5 h 3 min 10 s left: "05:04"); more
  // than a day shows all its hours (30 h 1 min 10 s: "30:02").
  static std::string GetTimeLeft(const engine::DateTime& currentDateTime, const engine::DateTime& coolDownEndDateTime);
  // The hard or the normal cooldown record's end for the sequence (PuzzlePlayerStats' records).
  static engine::DateTime GetCoolDownEnd(const model::Sequence& sequence, bool isHard);
};

}  // namespace mavrel::progress
