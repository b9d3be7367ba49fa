#include "progress/TimeCards.h"

#include "progress/PuzzlePlayerStats.h"

namespace mavrel::progress {

IntStat& TimeCards::GetTimeCardStat(TimeCardSize size) { return PuzzlePlayerStats::GetTimeCardCount(size); }

TimeBonus TimeCards::GetTimeBonus(TimeCardSize size) {
  switch (size) {
    case TimeCardSize::SMALL: return TimeBonus(size, SMALL_SECONDS);
    case TimeCardSize::MEDIUM: return TimeBonus(size, MEDIUM_SECONDS);
    case TimeCardSize::LARGE: return TimeBonus(size, LARGE_SECONDS);
  }
  return TimeBonus(size, 0.0f);
}

}  // namespace mavrel::progress
