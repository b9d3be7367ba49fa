// The text form in which the game stores local date-times (daily reward days, reward cooldowns).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Clock.h"

namespace mavrel::progress {

// The earliest date-time: year 1, January 1, 00:00:00.
inline constexpr engine::DateTime MIN_DATE_TIME{1, 1, 1, 0, 0, 0};

// "YYYY-MM-DD HH:MM:SS", which ReadStoredDateTime reads back exactly.
std::string DateTimeText(const engine::DateTime& at);

// The date-time stored as text under `key`: nothing when the key is absent or empty; when the text
// does not parse, a warning naming the key and the text, and nothing.
std::optional<engine::DateTime> ReadStoredDateTime(std::string_view key);

// Stores `at` as text under `key` and saves the store; a date ReadStoredDateTime could not read back
// (outside years 0 to 9999) is not stored, with an error in the log.
void WriteStoredDateTime(std::string_view key, const engine::DateTime& at);

}  // namespace mavrel::progress
