// Small text helpers shared by the level, shuffle and sequence readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::model::text {

// The text without leading and trailing white space (space, tab, CR, LF, VT, FF).
std::string_view Trim(std::string_view text);

// Every piece between separators; "a,,b" gives three pieces and "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal 32-bit integer with optional sign and surrounding white space; nothing otherwise.
std::optional<int> ParseInt(std::string_view text);

// The text with every occurrence of `what` removed, in one left-to-right pass.
std::string RemoveAll(std::string_view text, std::string_view what);

}  // namespace mavrel::model::text
