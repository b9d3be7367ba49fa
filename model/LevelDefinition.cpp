#include "model/LevelDefinition.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/ResourceFormatError.h"
#include "model/TextFields.h"

namespace mavrel::model {

LevelDefinition::LevelDefinition(int levelNumber, std::string_view tileDefinitionString) : levelNumber_(levelNumber) {
  if (std::string_view start = text::Trim(tileDefinitionString); !start.empty() && start.front() == '#') {
    size_t end = start.find('\n');
    name_ = text::Trim(start.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
    tileDefinitionString = end == std::string_view::npos ? std::string_view() : start.substr(end + 1);
  }
  Fill(ExtractTypeNumbers(tileDefinitionString));
}

LevelDefinition::LevelDefinition(int levelNumber, const std::vector<int>& values) : levelNumber_(levelNumber) {
  Fill(values);
}

void LevelDefinition::Fill(const std::vector<int>& values) {
  size_ = static_cast<int>(std::sqrt(static_cast<double>(values.size())));
  // Guard against floating-point rounding of perfect squares.
  while (static_cast<size_t>(size_ + 1) * static_cast<size_t>(size_ + 1) <= values.size()) ++size_;
  while (size_ > 0 && static_cast<size_t>(size_) * static_cast<size_t>(size_) > values.size()) --size_;
  std::vector<int> parts;
  parts.reserve(values.size());
  for (int v : values)
    if (v > 0) parts.push_back(v);
  picturePartCount_ = static_cast<int>(parts.size());
  std::sort(parts.begin(), parts.end());
  differentPartCount_ = static_cast<int>(std::unique(parts.begin(), parts.end()) - parts.begin());
  TilesToRows(values);
}

std::vector<int> LevelDefinition::ExtractTypeNumbers(std::string_view tileString) {
  std::vector<int> values;
  auto items = text::Split(tileString, ',');
  values.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    std::string_view item = text::Trim(items[i]);
    if (item.empty()) throw ResourceFormatError("item " + std::to_string(i + 1) + " is empty");
    auto value = text::ParseInt(item);
    if (!value)
      throw ResourceFormatError("item " + std::to_string(i + 1) + " ('" + std::string(item) +
                                "') is not a whole number");
    values.push_back(*value);
  }
  return values;
}

LevelDefinition LevelDefinition::FromShuffle(const LevelNumber& levelNumber, std::string_view definition) {
  return LevelDefinition(levelNumber.level, definition);
}

int LevelDefinition::tiles(int row, int column) const {
  if (row < 0 || row >= size_ || column < 0 || column >= size_)
    throw std::out_of_range("tile (" + std::to_string(row) + ", " + std::to_string(column) +
                            ") is outside a board of size " + std::to_string(size_));
  return tiles_[static_cast<size_t>(row) * size_ + column];
}

void LevelDefinition::TilesToRows(const std::vector<int>& flatTiles) {
  tiles_.assign(flatTiles.begin(), flatTiles.begin() + static_cast<ptrdiff_t>(size_) * size_);
}

}  // namespace mavrel::model
