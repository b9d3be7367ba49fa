// The game's texts in every language it speaks, read from assets/Languages: one file per language,
// each a table from the English text (the key) to its translation.
//
// File format (assets/Languages/<code>.json):
//   {"language": 15, "code": "de", "name": "Deutsch",
//    "texts": {"TOUCH TO CONTINUE": "ZUM FORTFAHREN TIPPEN", "TIPS": ["line one", "line two"]}}
// `language` is the language identifier (LanguageSettings, 0 to 39), `texts` maps each key to a string or,
// for a text of several lines, to an array of strings. English lists every key the game uses.
// Placeholders {0}, {1}, ... in a text are filled by LanguageSettings::Format.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "model/LoadProblem.h"

namespace mavrel::audio {

// One language's table.
struct LanguageTexts {
  int language = 0;
  std::string code;  // "de"
  std::string name;  // "Deutsch", as a speaker of it names it
  std::map<std::string, std::vector<std::string>, std::less<>> texts;  // key -> lines
};

class Localisation {
 public:
  static constexpr const char* FOLDER = "Languages";

  // Reads every language file of the resources' "Languages" folder (once per game; again after
  // Reset). Malformed files are refused, each with a problem naming it.
  static void EnsureLoaded();
  // Reads the given resources in place of the folder (tests, the level tool).
  static void Load(const std::vector<engine::TextResource>& resources);
  static void Reset();

  // The loaded languages by identifier.
  static const std::map<int, LanguageTexts>& Languages();
  // The lines of `key` in `language`, or nullptr when that language has no such text.
  static const std::vector<std::string>* Find(int language, std::string_view key);
  // Every language's text for `key`, lines joined by "\n" (a table for LanguageSettings::GetByLanguage).
  static std::map<int, std::string> Table(std::string_view key);
  // Files refused when loading, and keys of the English table missing from another language.
  static const std::vector<model::LoadProblem>& Problems();
  static std::vector<model::LoadProblem> MissingTranslations();
};

}  // namespace mavrel::audio
