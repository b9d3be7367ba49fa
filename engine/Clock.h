// The local date and time as the game sees it; tests and --now can set it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {

// A local calendar date and time of day, to the second.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;

  // "YYYY-MM-DD HH:MM:SS".
  std::string ToString() const;
  // Parses "YYYY-MM-DD HH:MM:SS" (a valid calendar date and time); nothing otherwise.
  static std::optional<DateTime> Parse(std::string_view text);
  // Seconds since 1970-01-01 00:00:00 of this calendar value (no time zone applied).
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t seconds);
  DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
};

class Clock {
 public:
  // The current local date and time: the system's, or the set one advanced by elapsed real time.
  static DateTime Now();
  // From now on the clock reads `at`, then runs on with the engine's real time.
  static void Set(const DateTime& at);
  // Back to the system's local time.
  static void UseSystem();
  // Moves a set clock forward (tests use this to step over days).
  static void Advance(double seconds);
  // Called by the frame loop with the real time that passed.
  static void Tick(double realSeconds);
};

}  // namespace mavrel::engine
