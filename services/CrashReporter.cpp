#include "services/CrashReporter.h"

#include "engine/Context.h"

namespace mavrel::services {
namespace {
constexpr size_t KEEP = 200;

struct RecentCrumbs {
  std::deque<std::string> crumbs;
};

std::deque<std::string>& Crumbs() { return engine::Context::Current().Get<RecentCrumbs>().crumbs; }
}  // namespace

void CrashReporter::Breadcrumb(const std::string& text) {
  auto& crumbs = Crumbs();
  crumbs.push_back(text);
  if (crumbs.size() > KEEP) crumbs.pop_front();
}

}  // namespace mavrel::services
