#include "model/DailyPuzzle.h"


namespace mavrel::model {

namespace {
constexpr int64_t DAY_SECONDS = 24 * 60 * 60;
}  // namespace

engine::DateTime DateOf(const engine::DateTime& at) { return {at.year, at.month, at.day, 0, 0, 0}; }

std::string DateText(const engine::DateTime& date) { return date.ToString().substr(0, 10); }

std::optional<engine::DateTime> ParseDate(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  auto parsed = engine::DateTime::Parse(std::string(text) + " 00:00:00");
  if (!parsed || parsed->year < 1) return std::nullopt;
  return parsed;
}

int64_t DayNumber(const engine::DateTime& date) {
  const int64_t seconds = DateOf(date).ToSeconds();
  return seconds >= 0 ? seconds / DAY_SECONDS : (seconds - (DAY_SECONDS - 1)) / DAY_SECONDS;
}

engine::DateTime AddDays(const engine::DateTime& date, int64_t days) {
  return DateOf(engine::DateTime::FromSeconds((DayNumber(date) + days) * DAY_SECONDS));
}

uint64_t DailyPuzzle::Hash(std::string_view dateText) {
  uint64_t z = 0xcbf29ce484222325ull;  // FNV-1a, 64 bits
  for (const char c : dateText) {
    z ^= static_cast<unsigned char>(c);
    z *= 0x100000001b3ull;
  }
  z ^= z >> 30;  // the SplitMix64 finaliser spreads the few bits a date changes over all of them
  z *= 0xbf58476d1ce4e5b9ull;
  z ^= z >> 27;
  z *= 0x94d049bb133111ebull;
  z ^= z >> 31;
  return z;
}

std::vector<int> DailyPuzzle::Pictures() {
  std::vector<int> pictures;
  for (const auto& [number, level] : LevelLoader::levels()) {
    for (int d = MIN_DIFFICULTY; d <= MAX_DIFFICULTY; ++d) {
      auto found = LevelLoader::shuffles().find(LevelNumber(number, d));
      if (found != LevelLoader::shuffles().end() && !found->second.empty()) {
        pictures.push_back(number);
        break;
      }
    }
  }
  return pictures;
}

std::optional<DailyPuzzle> DailyPuzzle::For(const engine::DateTime& at) {
  const std::vector<int> pictures = Pictures();
  if (pictures.size() < 2) return std::nullopt;
  const engine::DateTime date = DateOf(at);
  const size_t parity = static_cast<size_t>(((DayNumber(date) % 2) + 2) % 2);
  std::vector<int> half;
  for (size_t i = parity; i < pictures.size(); i += 2) half.push_back(pictures[i]);
  const uint64_t h = Hash(DateText(date));
  const int picture = half[h % half.size()];

  struct Candidate {
    int difficulty;
    int index;
    LevelPtr shuffle;
  };
  std::vector<Candidate> candidates;
  for (int d = MIN_DIFFICULTY; d <= MAX_DIFFICULTY; ++d) {
    auto found = LevelLoader::shuffles().find(LevelNumber(picture, d));
    if (found == LevelLoader::shuffles().end()) continue;
    for (size_t i = 0; i < found->second.size(); ++i) candidates.push_back({d, static_cast<int>(i), found->second[i]});
  }
  const Candidate& chosen = candidates[(h / half.size()) % candidates.size()];
  DailyPuzzle puzzle;
  puzzle.date = date;
  puzzle.levelNumber = LevelNumber(picture, chosen.difficulty);
  puzzle.shuffleIndex = chosen.index;
  puzzle.picture = LevelLoader::GetPicture(picture);
  puzzle.shuffle = chosen.shuffle;
  return puzzle;
}

}  // namespace mavrel::model
