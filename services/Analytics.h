// Analytics events and crash-reporter breadcrumbs. The desktop form keeps them in memory (recent
// ones) and writes each event to the log at debug level; tests read them back.
#pragma once

#include <deque>
#include <map>
#include <string>

namespace mavrel::services {

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::string> values;
};

class Analytics {
 public:
  static void CustomEvent(const std::string& name, const std::map<std::string, std::string>& values);
  static const std::deque<AnalyticsEvent>& Recent() { return recent_; }
  static void Clear() { recent_.clear(); }

 private:
  static inline std::deque<AnalyticsEvent> recent_;
};

class CrashReporter {
 public:
  static void Breadcrumb(const std::string& text);
  static const std::deque<std::string>& Breadcrumbs() { return crumbs_; }

 private:
  static inline std::deque<std::string> crumbs_;
};

}  // namespace mavrel::services
