#include "progress/DayStat.h"

#include "progress/StoredDateTime.h"

namespace mavrel::progress {

engine::DateTime DayStat::Get() const { return ReadStoredDateTime(key).value_or(MIN_DATE_TIME); }

void DayStat::Set(const engine::DateTime& point) { WriteStoredDateTime(key, point); }

void DayStat::Reset() { Set(engine::Clock::Now()); }

void DayStat::MoveForward() { Set(Get().AddSeconds(24 * 60 * 60)); }

}  // namespace mavrel::progress
