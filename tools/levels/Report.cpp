// `mavrel-levels report DIR`: one row per picture with its parts, its shuffles per difficulty and the
// greatest distance its arrangements allow.
#include <cstdio>
#include <map>
#include <string>

#include "model/LevelLoader.h"
#include "tools/levels/Content.h"
#include "tools/levels/Curve.h"
#include "tools/levels/Distinct.h"

namespace mavrel::tools {

namespace {

// Distinct arrangements of the picture's tiles: n! over the factorial of each kind's count.
double Arrangements(const std::vector<int>& tiles) {
  std::map<int, int> kinds;
  for (int v : tiles) ++kinds[v > 0 ? v : 0];
  double result = 1;
  int placed = 0;
  for (const auto& [value, count] : kinds) {
    for (int k = 1; k <= count; ++k) result = result * (placed + k) / k;
    placed += count;
  }
  return result;
}

constexpr std::size_t CLOSEST_PAIRS_SHOWN = 10;

struct Row {
  std::string greatest;
  bool exact = false;
};

}  // namespace

int RunReport(const std::string& dir, int jobs, const std::string& plot) {
  std::vector<Problem> problems = LoadContent(dir);
  const auto& levels = model::LevelLoader::levels();
  std::vector<model::LevelPtr> list;
  for (const auto& [number, level] : levels) list.push_back(level);

  std::vector<Row> rows(list.size());
  ParallelFor(list.size(), jobs, [&](std::size_t i) {
    // Only a picture whose every arrangement fits the table gets an exact answer; the others are
    // bounded below by the hardest shuffle they have (which check proves exact).
    if (Arrangements(list[i]->ListTiles()) <= static_cast<double>(REPORT_TABLE_BUDGET)) {
      model::Solver solver(list[i]->size(), list[i]->ListTiles(), REPORT_TABLE_BUDGET);
      if (solver.Complete()) {
        rows[i].greatest = std::to_string(solver.MaxDistance());
        rows[i].exact = true;
        return;
      }
    }
    int known = 0;
    for (int d = MAX_DIFFICULTY; d > 0 && known == 0; --d) {
      if (model::LevelLoader::shuffles().count({list[i]->levelNumber(), d})) known = d;
    }
    rows[i].greatest = ">=" + std::to_string(known);
  });

  std::printf("%-7s %4s %5s %8s %13s ", "picture", "size", "parts", "distinct", "arrangements");
  for (int d = 1; d <= MAX_DIFFICULTY; ++d) std::printf("%3s", ("d" + std::to_string(d)).c_str());
  std::printf(" %8s\n", "greatest");
  std::size_t totalShuffles = 0, exact = 0;
  std::map<int, int> reaching;  // difficulty -> pictures with shuffles of it
  for (std::size_t i = 0; i < list.size(); ++i) {
    const model::LevelDefinition& level = *list[i];
    std::printf("%-7d %4d %5d %8d %13.0f ", level.levelNumber(), level.size(), level.picturePartCount(),
                level.differentPartCount(), Arrangements(level.ListTiles()));
    for (int d = 1; d <= MAX_DIFFICULTY; ++d) {
      auto it = model::LevelLoader::shuffles().find({level.levelNumber(), d});
      if (it == model::LevelLoader::shuffles().end()) {
        std::printf("%3s", "-");
        continue;
      }
      std::printf("%3zu", it->second.size());
      totalShuffles += it->second.size();
      ++reaching[d];
    }
    std::printf(" %8s\n", rows[i].greatest.c_str());
    if (rows[i].exact) ++exact;
  }
  std::printf("%zu pictures, %zu shuffles; pictures per difficulty:", list.size(), totalShuffles);
  for (int d = 1; d <= MAX_DIFFICULTY; ++d) std::printf(" %d:%d", d, reaching[d]);
  std::printf("\ngreatest distance exact for %zu pictures (every arrangement searched); \">=\" is a lower bound\n",
              exact);
  std::vector<SequenceLoad> loads = SequenceLoads();
  std::printf("\n%-8s %6s %5s %9s %5s  %s\n", "sequence", "moves", "clock", "moves/s", "hard", "fewest moves of each picture");
  for (const SequenceLoad& l : loads) {
    std::string each;
    for (std::size_t k = 0; k < l.moves.size(); ++k)
      each += (k ? " " : "") + std::to_string(l.pictures[k]) + ":" + std::to_string(l.moves[k]);
    std::printf("%-8d %6d %5.0f %9.2f %5d  %s\n", l.number, l.totalMoves, l.clock, l.Load(), l.totalHardMoves, each.c_str());
  }
  std::string error;
  if (!plot.empty()) {
    if (!WriteCurvePlot(loads, plot, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    std::printf("chart of %zu sequences written to %s\n", loads.size(), plot.c_str());
  }
  std::vector<PicturePair> pairs = PairsByDistance(DrawGlances(dir, error), jobs);
  std::printf("closest thumbnails (look alike below %.1f):", LOOK_ALIKE_BELOW);
  for (std::size_t i = 0; i < pairs.size() && i < CLOSEST_PAIRS_SHOWN; ++i)
    std::printf("%s %d-%d %.1f", i ? "," : "", pairs[i].first, pairs[i].second, pairs[i].distance);
  std::printf("%s\n", error.empty() ? "" : (" not drawn: " + error).c_str());
  if (!problems.empty()) {
    std::printf("%zu loading problems; run check for the list\n", problems.size());
    return 1;
  }
  return 0;
}

}  // namespace mavrel::tools
