// `mavrel-levels check DIR`: everything the game will read, loaded its own way, and every shuffle's
// fewest-moves distance held against the difficulty in its name.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/BoardRules.h"
#include "model/ChallengeList.h"
#include "model/LevelLoader.h"
#include "model/SequenceLoader.h"
#include "model/Thumbnails.h"
#include "model/TextFields.h"
#include "tools/levels/Content.h"
#include "tools/levels/Curve.h"
#include "tools/levels/Distinct.h"

namespace mavrel::tools {

namespace fs = std::filesystem;

namespace {

// The tutorial plays its own arrangements of this picture and shows picture 3's thumbnail.
constexpr int TUTORIAL_PICTURE = 3;
constexpr const char* TUTORIAL_TILES = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";

std::string Joined(const std::vector<int>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

// Whether something stands at `path` (a file that cannot be read is said by CheckReadable).
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

void CheckPictures(const std::string& dir, std::vector<Problem>& problems) {
  const auto& levels = model::LevelLoader::levels();
  if (levels.empty()) return;  // said by the content check
  if (auto tutorial = levels.find(TUTORIAL_PICTURE); tutorial == levels.end()) {
    problems.push_back({ResourceFile(dir, "Levels/level-3"), 0,
                        std::string("is missing; the tutorial shows picture 3, ") + TUTORIAL_TILES});
  } else if (Joined(tutorial->second->ListTiles()) != TUTORIAL_TILES) {
    problems.push_back({ResourceFile(dir, "Levels/level-3"), 1,
                        std::string("the tutorial shows this picture and plays ") + TUTORIAL_TILES});
  }
  for (const auto& [number, level] : levels) {
    std::vector<int> types = level->ListTiles();
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    for (int type : types) {
      if (type <= 0) continue;
      fs::path pattern = fs::path(dir) / model::Thumbnails::PatternPath(type);
      if (Exists(pattern.string() + ".svg") || Exists(pattern.string() + ".png")) continue;
      problems.push_back({ResourceFile(dir, "Levels/level-" + std::to_string(number)), 1,
                          "type " + std::to_string(type) + " has no pattern " +
                              model::Thumbnails::PatternPath(type) + ".svg"});
    }
  }
  fs::path placeholder = fs::path(dir) / "LevelScreenShots" / "placeholder";
  if (!Exists(placeholder.string() + ".svg") && !Exists(placeholder.string() + ".png")) {
    problems.push_back({placeholder.string() + ".svg", 0, "the placeholder thumbnail is missing"});
  }
}

// The challenge list: the first text resource of "Survival", level names split at ',', held to what
// the game's start-up holds it to.
int CheckChallengeList(const std::string& dir, std::vector<Problem>& problems) {
  std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(dir);
  std::vector<engine::TextResource> resources = engine::Resources::LoadAllText("Survival");
  engine::Resources::SetRoot(previous);
  int count = 0;
  for (const model::LoadProblem& p : model::CheckChallengeList(resources, &count))
    problems.push_back({ResourceFile(dir, p.resource), p.line, p.message});
  return count;
}

// A shuffle that is already the solved picture gives the player nothing to do: the game would show
// it solved at once.
void CheckSolvedShuffles(const std::string& dir, std::vector<Problem>& problems) {
  for (const ShuffleFile& file : ReadShuffleFiles(dir)) {
    model::LevelPtr level = model::LevelLoader::FindPicture(file.number.level);
    if (!level) continue;
    const std::vector<int> target = level->ListTiles();
    const int size = level->size();
    for (const ShuffleLine& line : file.lines) {
      if (line.tiles.size() != target.size()) continue;  // the loader refused it already
      const auto at = [size](const std::vector<int>& tiles) {
        return [&tiles, size](int row, int column) { return tiles[static_cast<std::size_t>(row * size + column)]; };
      };
      if (model::IsInOrder(size, at(target), at(line.tiles)))
        problems.push_back({ResourceFile(dir, file.resource), line.line,
                            "is the solved picture " + std::to_string(file.number.level) + " itself: nothing to move"});
    }
  }
}

// Files the game would not read: not regular files, dangling or looping links, larger than their
// kind's limit, unreadable (each said once, whichever check read it).
void CheckReadable(const std::string& dir, std::vector<Problem>& problems) {
  for (const engine::ResourceProblem& p : engine::Resources::Problems())
    problems.push_back({(fs::path(dir) / p.resource).lexically_normal().string(), 0, p.message});
}

// Distances of every shuffle line, one distance table per picture.
std::size_t CheckDistances(const std::string& dir, int jobs, std::vector<Problem>& problems, std::size_t& fileCount) {
  std::map<int, std::vector<ShuffleFile>> byPicture;
  for (ShuffleFile& file : ReadShuffleFiles(dir)) byPicture[file.number.level].push_back(std::move(file));
  fileCount = 0;
  std::vector<int> pictures;
  for (const auto& [picture, files] : byPicture) {
    pictures.push_back(picture);
    fileCount += files.size();
  }

  std::mutex lock;
  std::size_t lineCount = 0;
  ParallelFor(pictures.size(), jobs, [&](std::size_t i) {
    int picture = pictures[i];
    auto level = model::LevelLoader::FindPicture(picture);
    if (!level) return;  // the loader refused these shuffles already
    model::Solver solver(level->size(), level->ListTiles(), CHECK_TABLE_BUDGET);
    std::vector<Problem> found;
    std::size_t lines = 0;
    for (const ShuffleFile& file : byPicture[picture]) {
      std::string path = ResourceFile(dir, file.resource);
      std::map<model::SolverTiles, int> seen;
      int d = file.number.difficulty;
      for (const ShuffleLine& line : file.lines) {
        ++lines;
        auto [it, fresh] = seen.emplace(line.tiles, line.line);
        if (!fresh) found.push_back({path, line.line, "repeats line " + std::to_string(it->second)});
        if (!solver.Error().empty()) {
          found.push_back({path, line.line, "cannot be solved: " + solver.Error()});
          continue;
        }
        int distance = solver.Distance(line.tiles, d + 2);
        if (distance == d) continue;
        std::string needs = distance < 0 ? "needs more than " + std::to_string(d + 2) + " moves"
                                         : "needs " + std::to_string(distance) + (distance == 1 ? " move" : " moves");
        found.push_back({path, line.line, needs + ", the name says " + std::to_string(d)});
      }
    }
    std::lock_guard<std::mutex> guard(lock);
    lineCount += lines;
    problems.insert(problems.end(), found.begin(), found.end());
  });
  return lineCount;
}

}  // namespace

int RunCheck(const std::string& dir, int jobs) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::fprintf(stderr, "%s: no such folder\n", dir.c_str());
    return 1;
  }
  std::vector<Problem> problems = LoadContent(dir);
  CheckPictures(dir, problems);
  CheckDistinct(dir, jobs, problems);
  CheckCurve(dir, problems);
  CheckTexts(dir, problems);
  CheckLinks(dir, problems);
  int challenges = CheckChallengeList(dir, problems);
  CheckSolvedShuffles(dir, problems);
  std::size_t files = 0;
  std::size_t shuffles = CheckDistances(dir, jobs, problems, files);
  CheckReadable(dir, problems);

  std::stable_sort(problems.begin(), problems.end(), [](const Problem& a, const Problem& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  for (const Problem& p : problems) std::printf("%s\n", p.ToString().c_str());
  std::printf("%zu pictures, %zu shuffles in %zu files, %zu sequences, %d challenge levels: ",
              model::LevelLoader::levels().size(), shuffles, files, model::SequenceLoader::sequences().size(),
              challenges);
  if (problems.empty()) {
    std::printf("no problems\n");
    return 0;
  }
  std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}

}  // namespace mavrel::tools
