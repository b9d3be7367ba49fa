#include "progress/SolveRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "model/LevelLoader.h"
#include "progress/IntStat.h"

namespace mavrel::progress {

namespace {

constexpr const char* PICTURE_SOLVED = "zirozoplayer.picture.solved.";
constexpr const char* PICTURE_FEWEST_MOVES = "zirozoplayer.picture.fewest.moves.";
constexpr const char* PICTURE_FASTEST_TIME = "zirozoplayer.picture.fastest.time.";
constexpr const char* RECENT = "zirozoplayer.solves.recent.";
constexpr const char* PICTURES_SOLVED = "pictures.solved";
constexpr const char* PERFECT_SOLVES = "perfect.solves";
constexpr const char* TIME_PLAYED = "time.played";

// The slots of the recent solves already reported as unreadable, so each is said once per run.
struct UnreadableSlotsReported {
  std::set<std::string, std::less<>> keys;
};

std::string WithPar(std::string key, int best) { return key + "-" + std::to_string(best); }

engine::Prefs& Store() { return engine::Prefs::Current(); }

void Count(const std::string& key) { Store().SetInt(key, IntStat::CountAfter(key, Store().GetInt(key, 0), 1)); }

// Keeps the lower of the stored value and `value`; an absent or damaged value (below 0) gives way.
void KeepFewest(const std::string& key, int value) {
  const int stored = Store().GetInt(key, -1);
  if (stored < 0 || value < stored) Store().SetInt(key, value);
}

void KeepFastest(const std::string& key, float value) {
  const float stored = Store().GetFloat(key, -1);
  if (!(stored >= 0) || value < stored) Store().SetFloat(key, value);
}

void AddSeconds(const std::string& key, float seconds) {
  const float stored = Store().GetFloat(key, 0);
  Store().SetFloat(key, (std::isfinite(stored) && stored > 0 ? stored : 0) + seconds);
}

// The seconds a record may hold: finite and not below 0.
float Seconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

std::optional<game::GameModeType> ModeNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(game::GameModeType::NONE); ++i) {
    const auto type = static_cast<game::GameModeType>(i);
    if (game::GameModeTypeName(type) == name) return type;
  }
  return std::nullopt;
}

PictureRecord ReadPicture(const std::string& solved, const std::string& fewest, const std::string& fastest) {
  PictureRecord record;
  record.solves = std::max(0, Store().GetInt(solved, 0));
  if (record.solves == 0) return record;
  const int moves = Store().GetInt(fewest, -1);
  const float seconds = Store().GetFloat(fastest, -1);
  record.fewestMoves = moves >= 0 ? moves : -1;
  record.fastestSeconds = std::isfinite(seconds) && seconds >= 0 ? seconds : -1;
  return record;
}

}  // namespace

SolveTotals SolveTotals::Of(const std::vector<SolveRecord>& solves) {
  SolveTotals totals;
  totals.bestKnown = !solves.empty();
  for (const SolveRecord& s : solves) {
    ++totals.pictures;
    totals.moves += s.moves;
    if (s.best < 0) totals.bestKnown = false;
    else totals.best += s.best;
  }
  if (!totals.bestKnown) totals.best = 0;
  return totals;
}

std::string SolveRecords::PictureSolvedKey(int picture) { return PICTURE_SOLVED + std::to_string(picture); }
std::string SolveRecords::PictureFewestMovesKey(int picture) { return PICTURE_FEWEST_MOVES + std::to_string(picture); }
std::string SolveRecords::PictureFastestTimeKey(int picture) { return PICTURE_FASTEST_TIME + std::to_string(picture); }
std::string SolveRecords::PictureSolvedKey(int picture, int best) { return WithPar(PictureSolvedKey(picture), best); }
std::string SolveRecords::PictureFewestMovesKey(int picture, int best) {
  return WithPar(PictureFewestMovesKey(picture), best);
}
std::string SolveRecords::PictureFastestTimeKey(int picture, int best) {
  return WithPar(PictureFastestTimeKey(picture), best);
}
std::string SolveRecords::RecentKey(int slot) { return RECENT + std::to_string(slot); }
std::string SolveRecords::ModeKey(game::GameModeType mode, const char* what) {
  return "zirozoplayer.mode." + std::string(game::GameModeTypeName(mode)) + "." + what;
}

std::string SolveRecords::ToText(const SolveRecord& s) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(Seconds(s.seconds)));
  return std::string(game::GameModeTypeName(s.mode)) + " " + std::to_string(s.picture) + " " + std::to_string(s.best) +
         " " + std::to_string(s.moves) + " " + seconds + " " + s.when.ToString();
}

bool SolveRecords::FromText(const std::string& text, SolveRecord& out) {
  std::istringstream in(text);
  std::string mode, seconds;
  SolveRecord s;
  if (!(in >> mode >> s.picture >> s.best >> s.moves >> seconds)) return false;
  const auto type = ModeNamed(mode);
  if (!type || s.picture <= 0 || s.best < -1 || s.moves < 0) return false;
  s.mode = *type;
  const char* end = seconds.data() + seconds.size();
  double value = 0;
  // Read as the C locale writes it, whatever the process's locale says about decimal points.
  if (std::from_chars(seconds.data(), end, value).ptr != end || !std::isfinite(value) || value < 0) return false;
  s.seconds = static_cast<float>(value);
  std::string when;
  std::getline(in >> std::ws, when);
  const auto parsed = engine::DateTime::Parse(when);
  if (!parsed) return false;
  s.when = *parsed;
  out = s;
  return true;
}

void SolveRecords::Record(const SolveRecord& given) {
  if (given.mode == game::GameModeType::NONE || given.picture <= 0) return;
  SolveRecord solve = given;
  solve.seconds = Seconds(solve.seconds);
  solve.moves = std::max(0, solve.moves);
  engine::Prefs::Transaction transaction;  // the whole solve or nothing of it
  Count(PictureSolvedKey(solve.picture));
  KeepFewest(PictureFewestMovesKey(solve.picture), solve.moves);
  KeepFastest(PictureFastestTimeKey(solve.picture), solve.seconds);
  if (solve.best >= 0) {
    Count(PictureSolvedKey(solve.picture, solve.best));
    KeepFewest(PictureFewestMovesKey(solve.picture, solve.best), solve.moves);
    KeepFastest(PictureFastestTimeKey(solve.picture, solve.best), solve.seconds);
  }
  const int before = std::max(0, Store().GetInt(SOLVE_COUNT, 0));
  const int count = IntStat::CountAfter(SOLVE_COUNT, before, 1);
  if (count > before) {
    Store().SetInt(SOLVE_COUNT, count);
    Store().SetString(RecentKey((count - 1) % RECENT_KEPT), ToText(solve));
  }
  Count(ModeKey(solve.mode, PICTURES_SOLVED));
  if (solve.Perfect()) Count(ModeKey(solve.mode, PERFECT_SOLVES));
  if (solve.seconds > 0) AddSeconds(ModeKey(solve.mode, TIME_PLAYED), solve.seconds);
}

void SolveRecords::AddTimePlayed(game::GameModeType mode, float seconds) {
  seconds = Seconds(seconds);
  if (mode == game::GameModeType::NONE || seconds <= 0) return;
  AddSeconds(ModeKey(mode, TIME_PLAYED), seconds);
}

int SolveRecords::SolveCount() { return std::max(0, Store().GetInt(SOLVE_COUNT, 0)); }

std::vector<SolveRecord> SolveRecords::Recent() {
  const int count = SolveCount();
  std::vector<SolveRecord> solves;
  const int kept = std::min(count, RECENT_KEPT);
  for (int n = count - kept; n < count; ++n) {
    const std::string key = RecentKey(n % RECENT_KEPT);
    SolveRecord solve;
    if (FromText(Store().GetString(key), solve)) solves.push_back(solve);
    else if (engine::Context::Current().Get<UnreadableSlotsReported>().keys.insert(key).second)
      engine::Log::Warning("The solve kept under \"" + key + "\" does not read back (\"" +
                           engine::Log::Excerpt(Store().GetString(key)) + "\"); it is left out");
  }
  return solves;
}

PictureRecord SolveRecords::Picture(int picture) {
  return ReadPicture(PictureSolvedKey(picture), PictureFewestMovesKey(picture), PictureFastestTimeKey(picture));
}

PictureRecord SolveRecords::Picture(int picture, int best) {
  return ReadPicture(PictureSolvedKey(picture, best), PictureFewestMovesKey(picture, best),
                     PictureFastestTimeKey(picture, best));
}

std::vector<int> SolveRecords::SolvedPictures() {
  std::vector<int> solved;
  for (const auto& [number, level] : model::LevelLoader::levels())
    if (Picture(number).Solved()) solved.push_back(number);
  return solved;
}

ModeRecord SolveRecords::Mode(game::GameModeType mode) {
  ModeRecord record;
  record.picturesSolved = std::max(0, Store().GetInt(ModeKey(mode, PICTURES_SOLVED), 0));
  record.perfectSolves = std::max(0, Store().GetInt(ModeKey(mode, PERFECT_SOLVES), 0));
  const float seconds = Store().GetFloat(ModeKey(mode, TIME_PLAYED), 0);
  record.secondsPlayed = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return record;
}

}  // namespace mavrel::progress
