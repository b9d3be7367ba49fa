// Analytics events: a name and named values (text, whole numbers, floats). Every event goes to the
// event log file when one is open (JSON lines, written off the main thread, see AnalyticsLog),
// to the log at debug level, and to the recent events kept in the game's context for tests.
// The social network's reports go to the same log, marked as the social service's.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace mavrel::services {

// One value of an event.
class AnalyticsValue {
 public:
  AnalyticsValue(std::string text) : value_(std::move(text)) {}
  AnalyticsValue(const char* text) : value_(std::string(text)) {}
  AnalyticsValue(int32_t number) : value_(number) {}
  AnalyticsValue(float number) : value_(number) {}

  const std::variant<std::string, int32_t, float>& Get() const { return value_; }
  // The value as text ("seq-3", "12", "12.5").
  std::string ToString() const;
  // Equal to a text value with that text.
  bool operator==(std::string_view text) const;

 private:
  std::variant<std::string, int32_t, float> value_;
};

struct AnalyticsEvent {
  // "analytics", or "social" for the social network's reports.
  std::string service;
  std::string name;
  std::map<std::string, AnalyticsValue> values;
};

class Analytics {
 public:
  static void CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values);
  // A report of the social network (app activation, level achieved), into the same log.
  static void SocialEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values);
  static const std::deque<AnalyticsEvent>& Recent();
  static void Clear();

  // From now on events are also appended to `file` (size-capped at `maxBytes`, one older file kept),
  // beginning with the recent ones sent before it was opened.
  static void OpenLog(const std::filesystem::path& file, size_t maxBytes = 1 << 20);
  // Waits until every event so far is in the file (or given up), then reports a problem once.
  static void Flush();
  // Writes what is waiting and closes the file (the context's end does it too).
  static void CloseLog();
  // The user's data folder ($XDG_DATA_HOME, else ~/.local/share) + "/mavrel/analytics.jsonl".
  static std::filesystem::path DefaultPath();
  // One event as its line of the log file.
  static std::string ToJsonLine(const AnalyticsEvent& event, std::string_view time);
};

}  // namespace mavrel::services
