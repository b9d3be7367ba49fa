// The daily puzzle's rule: one picture and one shuffle for each calendar date, chosen from the
// loaded catalogue by the date alone, so that every machine with the same content plays the same
// puzzle on the same date.
//
// The rule, for a date written "YYYY-MM-DD":
//   1. The candidates are the pictures that have shuffles of difficulty 5 to 8, in ascending
//      picture number: P0, P1, P2, ... (at least two are needed).
//   2. The day number n is the count of days from 1970-01-01 to the date (negative before it). A
//      date with an even n draws from P0, P2, P4, ...; one with an odd n from P1, P3, P5, ... Two
//      dates that follow each other differ in parity, so they never share a picture.
//   3. h is the 64-bit FNV-1a hash of the date's ten characters, passed through the SplitMix64
//      finaliser (z ^= z >> 30; z *= 0xbf58476d1ce4e5b9; z ^= z >> 27; z *= 0x94d049bb133111eb;
//      z ^= z >> 31).
//   4. The picture is the day's half at index h mod (its size).
//   5. Its shuffles of difficulty 5, 6, 7 and 8, in that order and each file in its line order,
//      are the shuffles to choose from; the day's shuffle is the one at index
//      (h / size of the half) mod (their count).
// The par of the day is the shuffle's difficulty (its fewest moves, proven by the level tool).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "model/LevelLoader.h"
#include "model/LevelShufflePair.h"

namespace mavrel::model {

class DailyPuzzle {
 public:
  static constexpr int MIN_DIFFICULTY = 5;
  static constexpr int MAX_DIFFICULTY = 8;

  engine::DateTime date;   // the calendar date (its time of day 00:00:00)
  LevelNumber levelNumber;  // the picture and the shuffle's difficulty (the par)
  int shuffleIndex = 0;     // the shuffle's place among those of its file, from 0
  LevelPtr picture;
  LevelPtr shuffle;

  // The picture to play: its number, the solved picture and the day's start arrangement.
  LevelShufflePair Pair() const { return LevelShufflePair(levelNumber, picture, shuffle); }
  int Par() const { return levelNumber.difficulty; }

  // The puzzle of `date` (its time of day is ignored); nothing when fewer than two pictures have
  // shuffles of difficulty 5 to 8.
  static std::optional<DailyPuzzle> For(const engine::DateTime& date);
  // The candidate pictures of rule 1, in ascending number.
  static std::vector<int> Pictures();
  // The hash of rule 3 over `dateText`.
  static uint64_t Hash(std::string_view dateText);
};

// The calendar date of a date-time (its time of day set to 00:00:00).
engine::DateTime DateOf(const engine::DateTime& at);
// "YYYY-MM-DD".
std::string DateText(const engine::DateTime& date);
// A valid calendar date written "YYYY-MM-DD", years 1 to 9999; nothing otherwise.
std::optional<engine::DateTime> ParseDate(std::string_view text);
// Days from 1970-01-01 to the date (negative before it).
int64_t DayNumber(const engine::DateTime& date);
// The date `days` days after `date` (before it when negative).
engine::DateTime AddDays(const engine::DateTime& date, int64_t days);

}  // namespace mavrel::model
