// A picture number together with a shuffle difficulty, written "<picture>-<difficulty>" (e.g. "12-3").
#pragma once

#include <any>
#include <compare>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace mavrel::model {

// A plain value: compared, ordered and hashed by its two fields (level first, then difficulty),
// so two separately made LevelNumbers with equal fields find the same catalogue entry.
struct LevelNumber {
  int level = 0;       // picture number, the level's key in the catalogue
  int difficulty = 0;  // shuffle difficulty, 1 and up; higher is harder

  LevelNumber() = default;
  LevelNumber(int level, int difficulty) : level(level), difficulty(difficulty) {}
  // Parses "<picture>-<difficulty>": the text is split at '-' into exactly two pieces, each read
  // as a decimal integer (white space around them allowed; "12-3-4" is refused).
  // Throws ResourceFormatError when that is not possible.
  explicit LevelNumber(std::string_view description);

  // "{level}-{difficulty}", e.g. "12-3".
  std::string ToString() const;

  // Negative, zero or positive as this sorts before, with or after `other`.
  int CompareTo(const LevelNumber& other) const;
  // As above; an empty argument sorts before this one (answer 1).
  int CompareTo(const LevelNumber* other) const;
  // For callers holding an arbitrary object: empty sorts before this one (answer 1); an object
  // that is not a LevelNumber (nor a pointer to one) throws std::invalid_argument
  // "Object is not a LevelNumber".
  int CompareTo(const std::any& obj) const;

  bool Equals(const LevelNumber& other) const { return *this == other; }
  // False for an empty argument.
  bool Equals(const LevelNumber* other) const { return other != nullptr && *this == *other; }
  // True only for a LevelNumber (or a non-null pointer to one) with the same fields.
  bool Equals(const std::any& obj) const;

  // level XOR difficulty.
  int GetHashCode() const { return level ^ difficulty; }

  bool operator==(const LevelNumber&) const = default;
  auto operator<=>(const LevelNumber&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LevelNumber& levelNumber);

}  // namespace mavrel::model

template <>
struct std::hash<mavrel::model::LevelNumber> {
  size_t operator()(const mavrel::model::LevelNumber& n) const noexcept {
    return std::hash<int>()(n.GetHashCode());
  }
};
