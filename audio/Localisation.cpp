#include "audio/Localisation.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/Log.h"

namespace mavrel::audio {

namespace {

constexpr int ENGLISH = 10;
// The platform's language identifiers run from 0 to this (LanguageSettings).
constexpr int LAST_LANGUAGE = 39;

struct Catalogue {
  bool loaded = false;
  std::map<int, LanguageTexts> languages;
  std::vector<model::LoadProblem> problems;
};

Catalogue& Data() { return engine::Context::Current().Get<Catalogue>(); }

void Refuse(const std::string& resource, const std::string& message) {
  model::LoadProblem problem{resource, 0, message};
  engine::Log::Error(problem.ToString());
  Data().problems.push_back(std::move(problem));
}

// One language file; false (with the problem recorded) when it cannot be used.
bool Parse(const engine::TextResource& resource, LanguageTexts& out) {
  const std::string where = std::string(Localisation::FOLDER) + "/" + resource.name;
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(resource.text);
  } catch (const nlohmann::json::parse_error& e) {
    Refuse(where, std::string("is not JSON: ") + e.what());
    return false;
  }
  if (!doc.is_object()) return Refuse(where, "is not a JSON object"), false;
  if (!doc.contains("language") || !doc["language"].is_number_integer())
    return Refuse(where, "has no whole-number \"language\" identifier"), false;
  // Read whole, so that a number too large for an identifier is refused, never cut to another one.
  const nlohmann::json& id = doc["language"];
  const bool inRange = id.is_number_unsigned() ? id.get<std::uint64_t>() <= static_cast<std::uint64_t>(LAST_LANGUAGE)
                                               : id.get<std::int64_t>() >= 0 && id.get<std::int64_t>() <= LAST_LANGUAGE;
  if (!inRange)
    return Refuse(where, "has \"language\" " + id.dump() + ", which is no language identifier (0 to " +
                             std::to_string(LAST_LANGUAGE) + ")"),
           false;
  out.language = id.get<int>();
  out.code = doc.value("code", resource.name);
  out.name = doc.value("name", resource.name);
  if (!doc.contains("texts") || !doc["texts"].is_object()) return Refuse(where, "has no \"texts\" object"), false;
  for (const auto& [key, value] : doc["texts"].items()) {
    std::vector<std::string> lines;
    if (value.is_string()) {
      lines.push_back(value.get<std::string>());
    } else if (value.is_array() && !value.empty() &&
               std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_string(); })) {
      for (const auto& line : value) lines.push_back(line.get<std::string>());
    } else {
      Refuse(where, "text \"" + key + "\" is neither a string nor a list of strings");
      continue;
    }
    out.texts.emplace(key, std::move(lines));
  }
  return true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

}  // namespace

void Localisation::EnsureLoaded() {
  if (Data().loaded) return;
  Load(engine::Resources::LoadAllText(FOLDER, ".json"));
}

void Localisation::Load(const std::vector<engine::TextResource>& resources) {
  Catalogue& c = Data();
  c = Catalogue();
  c.loaded = true;
  for (const auto& resource : resources) {
    LanguageTexts texts;
    if (!Parse(resource, texts)) continue;
    if (c.languages.count(texts.language)) {
      Refuse(std::string(FOLDER) + "/" + resource.name,
             "repeats language " + std::to_string(texts.language) + " of " + c.languages[texts.language].code);
      continue;
    }
    c.languages.emplace(texts.language, std::move(texts));
  }
  if (!c.languages.count(ENGLISH)) Refuse(FOLDER, "has no English texts (language 10)");
}

void Localisation::Reset() { Data() = Catalogue(); }

const std::map<int, LanguageTexts>& Localisation::Languages() {
  EnsureLoaded();
  return Data().languages;
}

const std::vector<std::string>* Localisation::Find(int language, std::string_view key) {
  const auto& languages = Languages();
  auto lang = languages.find(language);
  if (lang == languages.end()) return nullptr;
  auto text = lang->second.texts.find(key);
  return text == lang->second.texts.end() ? nullptr : &text->second;
}

std::map<int, std::string> Localisation::Table(std::string_view key) {
  std::map<int, std::string> table;
  for (const auto& [id, texts] : Languages())
    if (auto it = texts.texts.find(key); it != texts.texts.end()) table.emplace(id, Joined(it->second));
  return table;
}

const std::vector<model::LoadProblem>& Localisation::Problems() {
  EnsureLoaded();
  return Data().problems;
}

std::vector<model::LoadProblem> Localisation::MissingTranslations() {
  std::vector<model::LoadProblem> missing;
  const auto& languages = Languages();
  auto english = languages.find(ENGLISH);
  if (english == languages.end()) return missing;
  for (const auto& [id, texts] : languages) {
    if (id == ENGLISH) continue;
    const std::string where = std::string(FOLDER) + "/" + texts.code;
    for (const auto& [key, lines] : english->second.texts)
      if (!texts.texts.count(key)) missing.push_back({where, 0, "has no text for \"" + key + "\""});
    for (const auto& [key, lines] : texts.texts)
      if (!english->second.texts.count(key))
        missing.push_back({where, 0, "has a text for \"" + key + "\", which the English table does not list"});
  }
  return missing;
}

}  // namespace mavrel::audio
