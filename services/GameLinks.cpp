#include "services/GameLinks.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace mavrel::services {

namespace {

struct LinksState {
  bool loaded = false;
  std::string homepage;
  std::vector<std::string> problems;
};

LinksState& State() { return engine::Context::Current().Get<LinksState>(); }

constexpr size_t MAX_ADDRESS = 2000;

}  // namespace

std::string GameLinks::AddressProblem(std::string_view address) {
  if (address.empty()) return "the address is empty";
  if (address.size() > MAX_ADDRESS) return "the address is longer than " + std::to_string(MAX_ADDRESS) + " characters";
  std::string_view rest;
  if (address.rfind("https://", 0) == 0) rest = address.substr(8);
  else if (address.rfind("http://", 0) == 0) rest = address.substr(7);
  else return "\"" + std::string(address) + "\" is not a web address (http:// or https://)";
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '<' || c == '>' || c == '`')
      return "\"" + std::string(address) + "\" holds a space, a quote, a backslash or a control character";
  const size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  if (host.empty() || host.front() == '.' || host.front() == '-' || host.front() == ':' || host.find('@') != std::string::npos)
    return "\"" + std::string(address) + "\" names no host";
  return {};
}

void GameLinks::Load(std::string_view text, std::string_view resource) {
  LinksState& s = State();
  s = {};
  s.loaded = true;
  const std::string name(resource);
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    s.problems.push_back(name + ": not a JSON object");
    return;
  }
  auto it = json.find("homepage");
  if (it == json.end() || !it->is_string()) {
    s.problems.push_back(name + ": \"homepage\" must be a text");
    return;
  }
  const std::string address = it->get<std::string>();
  if (std::string problem = AddressProblem(address); !problem.empty()) {
    s.problems.push_back(name + ": \"homepage\": " + problem);
    return;
  }
  s.homepage = address;
}

void GameLinks::EnsureLoaded() {
  if (State().loaded) return;
  std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
  if (!text) {
    LinksState& s = State();
    s = {};
    s.loaded = true;
    s.problems.push_back(std::string(RESOURCE) + " is missing under " + engine::Resources::Root());
    return;
  }
  Load(*text);
}

const std::string& GameLinks::Homepage() {
  EnsureLoaded();
  return State().homepage;
}

const std::vector<std::string>& GameLinks::Problems() {
  EnsureLoaded();
  return State().problems;
}

}  // namespace mavrel::services
