#include "services/Analytics.h"

#include "engine/Log.h"

namespace mavrel::services {
namespace {
constexpr size_t KEEP = 200;
}

void Analytics::CustomEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  std::string line = "analytics " + name;
  for (auto& [k, v] : values) line += " " + k + "=" + v;
  engine::Log::Debug(line);
  recent_.push_back({name, values});
  if (recent_.size() > KEEP) recent_.pop_front();
}

void CrashReporter::Breadcrumb(const std::string& text) {
  crumbs_.push_back(text);
  if (crumbs_.size() > KEEP) crumbs_.pop_front();
}

}  // namespace mavrel::services
