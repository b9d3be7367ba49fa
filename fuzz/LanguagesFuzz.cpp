// Fuzzes the reader of the language tables, beside the shipped English one: whatever it takes in
// has an identifier of the platform's and texts that every look-up and placeholder fill can use.
#include <cstdlib>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "fuzz/FuzzSupport.h"

using namespace mavrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<engine::TextResource> shipped = engine::Resources::LoadAllText("Languages", ".json");
  std::vector<engine::TextResource> tables;
  for (const engine::TextResource& table : shipped)
    if (table.name == "en") tables.push_back(table);
  tables.push_back({"xx", std::string(fuzz::AsText(data, size))});
  audio::Localisation::Load(tables);
  for (const auto& [id, texts] : audio::Localisation::Languages()) {
    if (id < 0 || id > 39) std::abort();
    for (const auto& [key, lines] : texts.texts) {
      if (lines.empty() || audio::Localisation::Find(id, key) != &lines) std::abort();
      audio::Localisation::Table(key);
    }
  }
  audio::Localisation::MissingTranslations();
  // The tables as the game reads them, in every loaded language, placeholders filled.
  for (const auto& [id, texts] : audio::Localisation::Languages()) {
    audio::LanguageSettings::SetRunOverride(id);
    for (const auto& [key, lines] : texts.texts) audio::LanguageSettings::Format(key, {"1", "two"});
  }
  audio::LanguageSettings::SetRunOverride(std::nullopt);
  return 0;
}
