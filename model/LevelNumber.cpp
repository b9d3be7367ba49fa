#include "model/LevelNumber.h"

#include <stdexcept>

#include "model/ResourceFormatError.h"
#include "model/TextFields.h"

namespace mavrel::model {

LevelNumber::LevelNumber(std::string_view description) {
  // Exactly two numbers: "12-3-4" is no level identifier (it must not quietly read as 12-3).
  auto pieces = text::Split(description, '-');
  std::optional<int> parsedLevel = pieces.size() == 2 ? text::ParseInt(pieces[0]) : std::nullopt;
  std::optional<int> parsedDifficulty = pieces.size() == 2 ? text::ParseInt(pieces[1]) : std::nullopt;
  if (!parsedLevel || !parsedDifficulty)
    throw ResourceFormatError("'" + std::string(description) + "' is not a level identifier <picture>-<difficulty>");
  level = *parsedLevel;
  difficulty = *parsedDifficulty;
}

std::string LevelNumber::ToString() const { return std::to_string(level) + "-" + std::to_string(difficulty); }

int LevelNumber::CompareTo(const LevelNumber& other) const {
  if (level != other.level) return level < other.level ? -1 : 1;
  if (difficulty != other.difficulty) return difficulty < other.difficulty ? -1 : 1;
  return 0;
}

int LevelNumber::CompareTo(const LevelNumber* other) const { return other ? CompareTo(*other) : 1; }

namespace {
// The LevelNumber held by `obj`, directly or through a pointer; null for anything else.
const LevelNumber* Held(const std::any& obj) {
  if (auto* value = std::any_cast<LevelNumber>(&obj)) return value;
  if (auto* pointer = std::any_cast<const LevelNumber*>(&obj)) return *pointer;
  if (auto* pointer = std::any_cast<LevelNumber*>(&obj)) return *pointer;
  return nullptr;
}

bool HoldsNullPointer(const std::any& obj) {
  if (auto* pointer = std::any_cast<const LevelNumber*>(&obj)) return *pointer == nullptr;
  if (auto* pointer = std::any_cast<LevelNumber*>(&obj)) return *pointer == nullptr;
  return false;
}
}  // namespace

int LevelNumber::CompareTo(const std::any& obj) const {
  if (!obj.has_value() || HoldsNullPointer(obj)) return 1;
  const LevelNumber* other = Held(obj);
  if (!other) throw std::invalid_argument("Object is not a LevelNumber");
  return CompareTo(*other);
}

bool LevelNumber::Equals(const std::any& obj) const {
  const LevelNumber* other = Held(obj);
  return other != nullptr && *this == *other;
}

std::ostream& operator<<(std::ostream& out, const LevelNumber& levelNumber) {
  return out << levelNumber.ToString();
}

}  // namespace mavrel::model
