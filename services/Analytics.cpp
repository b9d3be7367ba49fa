#include "services/Analytics.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/AnalyticsLog.h"

namespace mavrel::services {
namespace {
constexpr size_t KEEP = 200;

struct AnalyticsState {
  std::deque<AnalyticsEvent> events;
  std::unique_ptr<AnalyticsLog> log;
};

AnalyticsState& State() { return engine::Context::Current().Get<AnalyticsState>(); }

// A problem of the log file, said once.
void ReportProblem(AnalyticsLog& log) {
  if (auto problem = log.TakeProblem())
    engine::Log::Warning("Analytics events are not saved (" + *problem + "); the game goes on without them");
}

void Send(std::string service, const std::string& name, const std::map<std::string, AnalyticsValue>& values) {
  std::string line = service + " " + name;
  for (auto& [k, v] : values) line += " " + k + "=" + v.ToString();
  engine::Log::Debug(line);
  AnalyticsState& s = State();
  s.events.push_back({std::move(service), name, values});
  if (s.log) {
    s.log->Write(Analytics::ToJsonLine(s.events.back(), engine::Clock::Now().ToString()));
    ReportProblem(*s.log);
  }
  if (s.events.size() > KEEP) s.events.pop_front();
}
}  // namespace

std::string AnalyticsValue::ToString() const {
  if (auto* text = std::get_if<std::string>(&value_)) return *text;
  if (auto* number = std::get_if<int32_t>(&value_)) return std::to_string(*number);
  std::ostringstream out;
  out << std::get<float>(value_);
  return out.str();
}

bool AnalyticsValue::operator==(std::string_view text) const {
  auto* own = std::get_if<std::string>(&value_);
  return own && *own == text;
}

const std::deque<AnalyticsEvent>& Analytics::Recent() { return State().events; }
void Analytics::Clear() { State().events.clear(); }

void Analytics::CustomEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) {
  Send("analytics", name, values);
}

void Analytics::SocialEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& values) {
  Send("social", name, values);
}

void Analytics::OpenLog(const std::filesystem::path& file, size_t maxBytes) {
  AnalyticsState& s = State();
  s.log = std::make_unique<AnalyticsLog>(file, maxBytes);
  // The events sent while the game was being built, before the log could be opened, go first.
  for (const AnalyticsEvent& event : s.events) s.log->Write(ToJsonLine(event, engine::Clock::Now().ToString()));
}

void Analytics::Flush() {
  AnalyticsState& s = State();
  if (!s.log) return;
  s.log->Flush();
  ReportProblem(*s.log);
}

void Analytics::CloseLog() {
  Flush();
  State().log.reset();
}

std::filesystem::path Analytics::DefaultPath() {
  return engine::Prefs::DefaultPath().parent_path() / "analytics.jsonl";
}

std::string Analytics::ToJsonLine(const AnalyticsEvent& event, std::string_view time) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& entry : event.values) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, float>) {
            // The float's own shortest digits (12.5, not 12.5000000001).
            char digits[32];
            auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
            if (std::isfinite(v)) values[key] = std::strtod(std::string(digits, end).c_str(), nullptr);
            else values[key] = nullptr;  // JSON has no infinity
          } else {
            values[key] = v;
          }
        },
        entry.second.Get());
  }
  nlohmann::ordered_json line = {{"time", time}, {"service", event.service}, {"event", event.name}, {"values", values}};
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace mavrel::services
