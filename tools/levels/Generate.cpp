// `mavrel-levels generate DIR`: for every picture and difficulty, distinct shuffles of exactly that many
// fewest moves, drawn from a seeded generator so that the same seed writes the same files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "engine/Resources.h"
#include "model/LevelLoader.h"
#include "model/ResourceFormatError.h"
#include "tools/levels/Content.h"

namespace mavrel::tools {

namespace fs = std::filesystem;

namespace {

struct PictureShuffles {
  int picture = 0;
  std::map<int, std::vector<model::SolverTiles>> byDifficulty;
  std::string note;  // why some difficulties got fewer shuffles or none
};

// A generator of its own per picture, so pictures can be made in any order or in parallel.
using Rng = std::mt19937_64;

std::size_t Below(Rng& rng, std::size_t n) { return static_cast<std::size_t>(rng() % n); }

// `count` distinct indices below n (all of them when n is smaller), in the order drawn.
std::vector<std::size_t> Pick(Rng& rng, std::size_t n, int count) {
  std::vector<std::size_t> out;
  if (n <= static_cast<std::size_t>(count) * 4) {
    std::vector<std::size_t> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    for (std::size_t i = 0; i < n && out.size() < static_cast<std::size_t>(count); ++i) {
      std::swap(all[i], all[i + Below(rng, n - i)]);
      out.push_back(all[i]);
    }
    return out;
  }
  std::set<std::size_t> taken;
  while (out.size() < static_cast<std::size_t>(count)) {
    std::size_t i = Below(rng, n);
    if (taken.insert(i).second) out.push_back(i);
  }
  return out;
}

model::SolverMove RandomMove(Rng& rng, int size, int& lastLine) {
  int line;
  do line = static_cast<int>(Below(rng, 2 * size));
  while (line == lastLine);
  lastLine = line;
  return {line >= size, line % size, 1 + static_cast<int>(Below(rng, size - 1))};
}

// Beyond the table: walk out from its deepest full level, then climb one move at a time to a neighbour
// that needs one move more, until the arrangement needs exactly `d`.
void Sample(const model::Solver& solver, Rng& rng, int d, int count, std::vector<model::SolverTiles>& out) {
  int base = solver.TableDepth();
  std::size_t starts = solver.CountAtDistance(base);
  if (starts == 0) return;
  const int size = solver.Size();
  std::vector<model::SolverMove> moves;
  for (int line = 0; line < 2 * size; ++line)
    for (int steps = 1; steps < size; ++steps) moves.push_back({line >= size, line % size, steps});
  std::set<model::SolverTiles> seen(out.begin(), out.end());
  for (int attempt = 0; attempt < 40 * count && static_cast<int>(out.size()) < count; ++attempt) {
    model::SolverTiles tiles = solver.ArrangementAt(base, Below(rng, starts));
    int lastLine = -1;
    for (int k = base; k < d; ++k) model::ApplySolverMove(size, tiles, RandomMove(rng, size, lastLine));
    int distance = solver.Distance(tiles, d);
    while (distance >= 0 && distance < d) {
      for (std::size_t i = 0; i < moves.size(); ++i) std::swap(moves[i], moves[i + Below(rng, moves.size() - i)]);
      int climbed = -1;
      for (const model::SolverMove& m : moves) {
        model::SolverTiles next = tiles;
        model::ApplySolverMove(size, next, m);
        if (solver.Distance(next, distance + 1) == distance + 1) {
          tiles = std::move(next);
          climbed = distance + 1;
          break;
        }
      }
      distance = climbed;  // -1 when no neighbour is farther: a local top, start again
    }
    if (distance == d && seen.insert(tiles).second) out.push_back(tiles);
  }
}

PictureShuffles Make(const model::LevelDefinition& level, uint64_t seed, int count, int maxDifficulty) {
  PictureShuffles result;
  result.picture = level.levelNumber();
  Rng rng(seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(level.levelNumber()));
  model::Solver solver(level.size(), level.ListTiles(), GENERATE_TABLE_BUDGET);
  if (!solver.Error().empty()) {
    result.note = "cannot be solved: " + solver.Error();
    return result;
  }
  std::vector<int> short_;
  for (int d = 1; d <= maxDifficulty; ++d) {
    std::size_t held = solver.CountAtDistance(d);
    bool allKnown = solver.Complete() || d <= solver.TableDepth();
    std::vector<model::SolverTiles>& list = result.byDifficulty[d];
    if (allKnown || held >= static_cast<std::size_t>(count)) {
      for (std::size_t i : Pick(rng, held, count)) list.push_back(solver.ArrangementAt(d, i));
    } else {
      Sample(solver, rng, d, count, list);
    }
    if (static_cast<int>(list.size()) < count) short_.push_back(d);
    if (list.empty()) result.byDifficulty.erase(d);
  }
  if (!short_.empty()) {
    std::string which;
    for (int d : short_) {
      auto it = result.byDifficulty.find(d);
      which += (which.empty() ? "" : ", ") + std::to_string(d) + " (" +
               std::to_string(it == result.byDifficulty.end() ? 0 : it->second.size()) + ")";
    }
    result.note = solver.Complete() ? "allows at most " + std::to_string(solver.MaxDistance()) +
                                          " moves; fewer than " + std::to_string(count) + " at " + which
                                    : "found fewer than " + std::to_string(count) + " at " + which;
  }
  return result;
}

std::string Line(const model::SolverTiles& tiles) {
  std::string out;
  for (std::size_t i = 0; i < tiles.size(); ++i) out += (i ? "," : "") + std::to_string(tiles[i]);
  return out;
}

}  // namespace

int RunGenerate(const std::string& dir, uint64_t seed, int count, int maxDifficulty, int onlyPicture, int jobs) {
  std::vector<Problem> problems = LoadContent(dir);
  for (const Problem& p : problems) {
    if (p.file.find("Levels") != std::string::npos) std::fprintf(stderr, "%s\n", p.ToString().c_str());
  }
  std::vector<model::LevelPtr> levels;
  for (const auto& [number, level] : model::LevelLoader::levels()) {
    if (onlyPicture <= 0 || number == onlyPicture) levels.push_back(level);
  }
  if (levels.empty()) {
    std::fprintf(stderr, "%s: no picture to make shuffles for\n", dir.c_str());
    return 1;
  }

  std::vector<PictureShuffles> made(levels.size());
  ParallelFor(levels.size(), jobs, [&](std::size_t i) { made[i] = Make(*levels[i], seed, count, maxDifficulty); });

  fs::path folder = fs::path(dir) / "Shuffles";
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::set<int> pictures;
  for (const PictureShuffles& m : made) pictures.insert(m.picture);
  std::vector<fs::path> old;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) old.push_back(it->path());
  if (ec) {
    std::fprintf(stderr, "%s: cannot be listed: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  for (const fs::path& path : old) {
    try {
      model::LevelNumber n = model::LevelLoader::GetSetupFromShuffleName(path.stem().string());
      if (pictures.count(n.level) && n.difficulty >= 1 && n.difficulty <= maxDifficulty) fs::remove(path, ec);
    } catch (const model::ResourceFormatError&) {
    }
  }
  std::size_t total = 0, files = 0;
  for (const PictureShuffles& m : made) {
    std::string summary;
    for (const auto& [d, list] : m.byDifficulty) {
      std::ofstream out(folder / ("level-" + std::to_string(m.picture) + "-" + std::to_string(d) + ".txt"));
      for (const model::SolverTiles& tiles : list) out << Line(tiles) << "\n";
      summary += " " + std::to_string(d) + ":" + std::to_string(list.size());
      total += list.size();
      ++files;
    }
    std::printf("picture %d:%s%s\n", m.picture, summary.c_str(), m.note.empty() ? "" : ("; " + m.note).c_str());
  }
  std::printf("wrote %zu shuffles in %zu files to %s (seed %llu)\n", total, files, folder.string().c_str(),
              static_cast<unsigned long long>(seed));
  return 0;
}

}  // namespace mavrel::tools
