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

  // The dates the text form can hold and Parse reads back: years 0 to 9999.
  static const DateTime FIRST_READABLE, LAST_READABLE;
  // The times a run may start from (--now): the game reckons at most a few days ahead of its clock,
  // so a year either side keeps every date it reaches readable.
  static const DateTime EARLIEST_START, LATEST_START;
  // Whether ToString of this date is one that Parse reads back.
  bool Readable() const { return *this >= FIRST_READABLE && *this <= LAST_READABLE; }
};

inline constexpr DateTime DateTime::FIRST_READABLE{0, 1, 1, 0, 0, 0};
inline constexpr DateTime DateTime::LAST_READABLE{9999, 12, 31, 23, 59, 59};
inline constexpr DateTime DateTime::EARLIEST_START{1, 1, 1, 0, 0, 0};       // FIRST_READABLE + 366 days
inline constexpr DateTime DateTime::LATEST_START{9998, 12, 30, 23, 59, 59};  // LAST_READABLE - 366 days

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
