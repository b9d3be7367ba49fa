#include "model/ChallengeList.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "model/LevelLoader.h"
#include "model/TextFields.h"

namespace mavrel::model {

std::vector<ChallengeEntry> ReadChallengeList(std::string_view text) {
  static constexpr std::string_view PREFIX = "level-";
  std::vector<ChallengeEntry> entries;
  int line = 1;
  std::size_t counted = 0;  // line ends before this position are in `line`
  std::size_t start = 0;
  for (std::string_view piece : text::Split(text, ',')) {
    const std::size_t visible = start + std::min(piece.find_first_not_of(" \t\r\n"), piece.size());
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + visible, '\n'));
    counted = visible;
    start += piece.size() + 1;

    ChallengeEntry entry{piece, line, std::nullopt};
    if (piece.size() > PREFIX.size() && piece.substr(0, PREFIX.size()) == PREFIX &&
        std::all_of(piece.begin() + PREFIX.size(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      entry.picture = text::ParseInt(piece.substr(PREFIX.size()));
    }
    entries.push_back(entry);
  }
  return entries;
}

namespace {

// The text with its line ends and tabs shown as escapes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

}  // namespace

std::vector<LoadProblem> CheckChallengeList(const std::vector<engine::TextResource>& survival, int* entries) {
  std::vector<LoadProblem> problems;
  if (entries) *entries = 0;
  if (survival.empty()) {
    problems.push_back({"Survival", 0, "holds no challenge list"});
    return problems;
  }
  const engine::TextResource& list = survival.front();
  const std::string resource = "Survival/" + list.name;
  for (const ChallengeEntry& entry : ReadChallengeList(list.text)) {
    if (entries) ++*entries;
    if (!entry.picture) {
      problems.push_back({resource, entry.line,
                          "\"" + Escaped(engine::Log::Excerpt(entry.name)) + "\" is not a level name like level-12"});
    } else if (!LevelLoader::FindPicture(*entry.picture)) {
      problems.push_back({resource, entry.line, engine::Log::Excerpt(entry.name) + " names no picture"});
    }
  }
  return problems;
}

}  // namespace mavrel::model
