#include "progress/StoredDateTime.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace mavrel::progress {

std::string DateTimeText(const engine::DateTime& at) { return at.ToString(); }

std::optional<engine::DateTime> ReadStoredDateTime(std::string_view key) {
  const std::string text = engine::Prefs::Current().GetString(key, "");
  if (text.empty()) return std::nullopt;
  auto parsed = engine::DateTime::Parse(text);
  if (!parsed)
    engine::Log::Warning("Stored date-time under \"" + engine::Log::Excerpt(key) + "\" is not a date and time (\"" +
                         engine::Log::Excerpt(text) +
                         "\"); it reads as not set");
  return parsed;
}

void WriteStoredDateTime(std::string_view key, const engine::DateTime& at) {
  // A date the store could not give back would read as not set: the value stays as it was.
  if (!at.Readable()) {
    engine::Log::Error("The date " + at.ToString() + " is not stored under \"" + engine::Log::Excerpt(key) +
                       "\": only years 0 to 9999 can be read back");
    return;
  }
  engine::Prefs::Current().SetString(key, DateTimeText(at));
}

}  // namespace mavrel::progress
