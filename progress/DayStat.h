// A persisted local date-time of the player's progress (the daily reward's days).
#pragma once

#include <string>

#include "engine/Clock.h"

namespace mavrel::progress {

// A date-time stored as text under `key`; absent, empty or unreadable reads as MIN_DATE_TIME.
class DayStat {
 public:
  explicit DayStat(std::string key) : key(std::move(key)) {}

  engine::DateTime Get() const;
  // Stores `point` and saves the store.
  void Set(const engine::DateTime& point);
  // Sets now.
  void Reset();
  // Sets Get() plus one day.
  void MoveForward();

  std::string key;
};

}  // namespace mavrel::progress
