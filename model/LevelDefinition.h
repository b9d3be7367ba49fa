// One picture (or one start arrangement of it): a square grid of tile type numbers read from text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/LevelNumber.h"

namespace mavrel::model {

// Immutable once made. The text is a comma-separated list of decimal type numbers, row by row
// ("0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0"); white space around a number is allowed, an empty item is not.
// The side length is the integer part of the square root of the number of values: only the first
// size x size values fill the grid, while the part counts are taken over every value of the text.
// A value greater than 0 is a picture part, 0 (or less) a background tile.
// A level file may name its picture on a first line that starts with '#' ("# Fir tree"); the tile
// list follows on the next lines.
class LevelDefinition {
 public:
  // Parses `tileDefinitionString`; throws ResourceFormatError naming the bad item when an item is
  // empty or not a whole number.
  LevelDefinition(int levelNumber, std::string_view tileDefinitionString);
  // The values already read from such a text.
  LevelDefinition(int levelNumber, const std::vector<int>& values);

  // The comma-separated values as integers; throws ResourceFormatError as above.
  static std::vector<int> ExtractTypeNumbers(std::string_view tileString);
  // A definition for one shuffle line, numbered with `levelNumber.level`.
  static LevelDefinition FromShuffle(const LevelNumber& levelNumber, std::string_view definition);

  // All size x size values, row by row.
  std::vector<int> ListTiles() const { return tiles_; }

  int levelNumber() const { return levelNumber_; }  // picture number
  const std::string& name() const { return name_; }  // "" when the text names no picture
  int size() const { return size_; }
  // The type number at (row, column); throws std::out_of_range outside the grid.
  int tiles(int row, int column) const;
  int picturePartCount() const { return picturePartCount_; }      // values > 0 in the text
  int differentPartCount() const { return differentPartCount_; }  // distinct values > 0 in the text

 private:
  void TilesToRows(const std::vector<int>& flatTiles);
  void Fill(const std::vector<int>& values);

  int levelNumber_ = 0;
  std::string name_;
  int size_ = 0;
  int picturePartCount_ = 0;
  int differentPartCount_ = 0;
  std::vector<int> tiles_;  // size x size, row by row
};

}  // namespace mavrel::model
