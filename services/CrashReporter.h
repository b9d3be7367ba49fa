// Crash-reporter breadcrumbs: the last steps before a crash. The desktop form keeps the recent ones
// in the game's context.
#pragma once

#include <deque>
#include <string>

namespace mavrel::services {

class CrashReporter {
 public:
  static void Breadcrumb(const std::string& text);
};

}  // namespace mavrel::services
