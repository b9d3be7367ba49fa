// mavrel-levels: checks the game's content, solves boards and writes shuffles of exact difficulty.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/Context.h"
#include "engine/Log.h"
#include "model/LevelDefinition.h"
#include "model/LevelLoader.h"
#include "model/ResourceFormatError.h"
#include "tools/levels/Content.h"

namespace mavrel::tools {

int RunSolve(const std::string& dir, int picture, const std::string& tiles, int maxDepth) {
  LoadContent(dir);
  model::LevelPtr level = model::LevelLoader::FindPicture(picture);
  if (!level) {
    std::fprintf(stderr, "%s: no picture %d\n", dir.c_str(), picture);
    return 1;
  }
  std::vector<int> start;
  try {
    start = model::LevelDefinition::ExtractTypeNumbers(tiles);
  } catch (const model::ResourceFormatError& error) {
    std::fprintf(stderr, "tiles: %s\n", error.what());
    return 1;
  }
  std::vector<int> target = level->ListTiles();
  if (start.size() != target.size()) {
    std::fprintf(stderr, "tiles: %zu values, picture %d has %zu\n", start.size(), picture, target.size());
    return 1;
  }
  model::SolverResult result = model::Solver::Solve(level->size(), target, start, maxDepth);
  if (!result.solved) {
    std::fprintf(stderr, "picture %d: %s\n", picture, result.error.c_str());
    return 1;
  }
  std::printf("picture %d: fewest moves %d\n", picture, result.distance);
  for (std::size_t i = 0; i < result.moves.size(); ++i) {
    std::printf("%zu. %s\n", i + 1, result.moves[i].ToString(level->size()).c_str());
  }
  return 0;
}

}  // namespace mavrel::tools

int main(int argc, char** argv) {
  using namespace mavrel;
  engine::Context context;
  engine::ContextScope scope(context);
  engine::Log::SetConsole(false);  // the loaders' own log lines would repeat what the tool prints

  CLI::App app{"mavrel-levels: checks, solves and shuffles the game's pictures"};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("mavrel-levels ") + MAVREL_VERSION, "Print the version and exit");
  int jobs = 0;
  app.add_option("-j,--jobs", jobs, "threads to use (0: one per processor)");

  std::string dir;
  auto* check = app.add_subcommand("check", "load every level, shuffle, sequence and the challenge list, and prove "
                                            "every shuffle needs the moves its name says; exit code 1 on any problem");
  check->add_option("DIR", dir, "assets folder")->required();

  int picture = 0;
  std::string tiles;
  int maxDepth = model::Solver::DEFAULT_MAX_DEPTH;
  auto* solve = app.add_subcommand("solve", "print the fewest moves and one shortest solution");
  solve->add_option("DIR", dir, "assets folder")->required();
  solve->add_option("PICTURE", picture, "picture number")->required();
  solve->add_option("TILES", tiles, "the board, row by row, e.g. \"0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0\"")->required();
  solve->add_option("--max-depth", maxDepth, "give up beyond this many moves");

  uint64_t seed = 1;
  int count = 12, maxDifficulty = tools::MAX_DIFFICULTY, only = 0;
  auto* generate = app.add_subcommand("generate", "write Shuffles/level-<picture>-<d> with shuffles of exactly d "
                                                  "fewest moves for d = 1 to 9");
  generate->add_option("DIR", dir, "assets folder")->required();
  generate->add_option("--seed", seed, "random seed; the same seed writes the same files");
  generate->add_option("--count", count, "shuffles per file")->check(CLI::Range(1, 1000));
  generate->add_option("--max-difficulty", maxDifficulty, "greatest difficulty")->check(CLI::Range(1, 20));
  generate->add_option("--picture", only, "only this picture");

  std::string plot;
  auto* report = app.add_subcommand("report", "per picture: size, parts, shuffles per difficulty, greatest distance; "
                                              "per sequence: moves, clock and moves a second; the closest thumbnails");
  report->add_option("DIR", dir, "assets folder")->required();
  report->add_option("--plot", plot, "also write a PNG chart of every sequence's moves and clock");

  std::string date;
  std::string dailyDir = "assets";
  auto* daily = app.add_subcommand("daily", "print the daily puzzle of a date: its picture, its shuffle and the fewest "
                                            "moves it needs");
  daily->add_option("DATE", date, "the calendar date, YYYY-MM-DD")->required();
  daily->add_option("DIR", dailyDir, "assets folder (default: assets)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  if (*check) return tools::RunCheck(dir, jobs);
  if (*solve) return tools::RunSolve(dir, picture, tiles, maxDepth);
  if (*daily) return tools::RunDaily(dailyDir, date);
  if (*generate) return tools::RunGenerate(dir, seed, count, maxDifficulty, only, jobs);
  return tools::RunReport(dir, jobs, plot);
}
