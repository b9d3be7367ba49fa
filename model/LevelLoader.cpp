#include "model/LevelLoader.h"

#include <algorithm>
#include <climits>
#include <random>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "model/LevelLoaderBehaviour.h"
#include "model/ResourceFormatError.h"
#include "model/TextFields.h"

namespace mavrel::model {

namespace {

// Length of the "level-" prefix that level and shuffle names start with.
constexpr size_t NAME_PREFIX_LENGTH = 6;

struct Catalogue {
  std::map<int, LevelPtr> levels;
  std::map<int, std::vector<LevelPtr>> groupedWithParts;
  std::unordered_map<LevelNumber, std::vector<LevelPtr>> shuffles;
  std::map<int, std::shared_ptr<const engine::Sprite>> thumbnails;
  std::shared_ptr<const engine::Sprite> defaultThumbnail;
  std::vector<LoadProblem> problems;
  std::vector<std::string> emptyShuffleFiles;
  // The greatest difficulty with prepared shuffles, per picture (where an easier search starts).
  std::map<int, int> greatestDifficulty;
  // Which resource each entry came from, to name the first one when a duplicate turns up.
  std::map<int, std::string> levelSources;
  std::unordered_map<LevelNumber, std::string> shuffleSources;
  std::map<int, std::string> thumbnailSources;
};

Catalogue& Data() { return engine::Context::Current().Get<Catalogue>(); }

void Refuse(std::string resource, int line, std::string message) {
  LoadProblem problem{std::move(resource), line, std::move(message)};
  engine::Log::Error(problem.ToString());
  Data().problems.push_back(std::move(problem));
}

// The last component of a path ("Thumbs/level-3" -> "level-3").
std::string_view BaseName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

const std::map<int, LevelPtr>& LevelLoader::levels() { return Data().levels; }
const std::map<int, std::vector<LevelPtr>>& LevelLoader::groupedWithParts() { return Data().groupedWithParts; }
const std::unordered_map<LevelNumber, std::vector<LevelPtr>>& LevelLoader::shuffles() { return Data().shuffles; }
const std::map<int, std::shared_ptr<const engine::Sprite>>& LevelLoader::thumbnails() { return Data().thumbnails; }
const std::shared_ptr<const engine::Sprite>& LevelLoader::defaultThumbnail() { return Data().defaultThumbnail; }
const std::vector<LoadProblem>& LevelLoader::Problems() { return Data().problems; }
const std::vector<std::string>& LevelLoader::EmptyShuffleFiles() { return Data().emptyShuffleFiles; }

void LevelLoader::Reset() {
  Data() = Catalogue();
  LevelLoaderBehaviour::loadCompleted = false;
}

int LevelLoader::GetLevelFromFilename(std::string_view filename) {
  std::optional<int> number;
  if (filename.size() > NAME_PREFIX_LENGTH) number = text::ParseInt(filename.substr(NAME_PREFIX_LENGTH));
  if (!number)
    throw ResourceFormatError("the name '" + std::string(filename) + "' is not level-<picture number>");
  return *number;
}

LevelNumber LevelLoader::GetSetupFromShuffleName(std::string_view filename) {
  try {
    if (filename.size() <= NAME_PREFIX_LENGTH) throw ResourceFormatError("too short");
    return LevelNumber(filename.substr(NAME_PREFIX_LENGTH));
  } catch (const ResourceFormatError&) {
    throw ResourceFormatError("the name '" + std::string(filename) + "' is not level-<picture>-<difficulty>");
  }
}

LevelPtr LevelLoader::GetPicture(int levelNumber) {
  LevelPtr level = FindPicture(levelNumber);
  if (!level) throw std::out_of_range("Can't find key: " + std::to_string(levelNumber));
  return level;
}

LevelPtr LevelLoader::FindPicture(int levelNumber) {
  auto found = Data().levels.find(levelNumber);
  return found == Data().levels.end() ? nullptr : found->second;
}

LevelPtr LevelLoader::GetShuffleFor(const LevelNumber& levelNumber) {
  auto found = Data().shuffles.find(levelNumber);
  if (found == Data().shuffles.end() || found->second.empty()) return nullptr;
  const auto& list = found->second;
  return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

LevelPtr LevelLoader::GetFirstShuffleFor(const LevelNumber& levelNumber) {
  auto found = Data().shuffles.find(levelNumber);
  if (found == Data().shuffles.end() || found->second.empty()) return nullptr;
  return found->second.front();
}

LevelPtr LevelLoader::GetRandomShuffle(const LevelNumber& levelNumber) {
  // No difficulty above the picture's greatest has shuffles, so the search starts there.
  const auto greatest = Data().greatestDifficulty.find(levelNumber.level);
  const int first = greatest == Data().greatestDifficulty.end() ? 0 : std::min(levelNumber.difficulty, greatest->second);
  for (int d = first; d >= 1; --d) {
    LevelPtr shuffle = GetShuffleFor(LevelNumber(levelNumber.level, d));
    if (!shuffle) continue;
    if (d != levelNumber.difficulty)
      engine::Log::Warning("LevelShuffleNotFoundGaveEasier " + levelNumber.ToString() + " " + std::to_string(d));
    return shuffle;
  }
  engine::Log::Warning("LevelShuffleNotFoundGaveRandom " + levelNumber.ToString());
  return RandomShuffle(*GetPicture(levelNumber.level));
}

LevelPtr LevelLoader::RandomShuffle(const LevelDefinition& target) {
  std::mt19937_64 generator(engine::Random::NextSeed());
  std::uniform_int_distribution<int> draw(0, INT_MAX);
  struct Item {
    int key;
    std::string text;
  };
  std::vector<Item> items;
  for (int value : target.ListTiles()) items.push_back({draw(generator), std::to_string(value)});
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ",";
    joined += items[i].text;
  }
  return std::make_shared<const LevelDefinition>(target.levelNumber(), joined);
}

std::shared_ptr<const engine::Sprite> LevelLoader::GetLevelThumbnail(int levelNumber) {
  auto found = Data().thumbnails.find(levelNumber);
  return found == Data().thumbnails.end() ? Data().defaultThumbnail : found->second;
}

LevelPtr LevelLoader::GetLevelWithParts(int parts, const std::vector<LevelPtr>& playedDefs) {
  const auto& groups = Data().groupedWithParts;
  if (groups.empty()) {
    engine::Log::Warning("No levels loaded to pick one with " + std::to_string(parts) + " picture parts");
    return nullptr;
  }
  int key = std::min(parts, groups.rbegin()->first);
  auto group = groups.find(key);
  if (group == groups.end()) {
    engine::Log::Warning("No level has " + std::to_string(key) + " picture parts");
    return nullptr;
  }
  for (const LevelPtr& level : group->second) {
    bool played = std::find(playedDefs.begin(), playedDefs.end(), level) != playedDefs.end();
    if (!played) return level;
  }
  return nullptr;
}

bool LevelLoader::LoadLevelDefinitions(const std::vector<engine::TextResource>& levelDescriptions) {
  Catalogue& data = Data();
  size_t problemsBefore = data.problems.size();
  for (const engine::TextResource& resource : levelDescriptions) {
    std::string where = "Levels/" + resource.name;
    LevelPtr level;
    try {
      int number = GetLevelFromFilename(resource.name);
      level = std::make_shared<const LevelDefinition>(number, resource.text);
    } catch (const ResourceFormatError& error) {
      Refuse(where, 0, error.what());
      continue;
    }
    int number = level->levelNumber();
    if (auto first = data.levelSources.find(number); first != data.levelSources.end()) {
      Refuse(where, 0, "picture " + std::to_string(number) + " is defined twice (first by " + first->second + ")");
      continue;
    }
    data.levels[number] = level;
    data.levelSources[number] = resource.name;
    data.groupedWithParts[level->picturePartCount()].push_back(level);
  }
  return data.problems.size() == problemsBefore;
}

bool LevelLoader::LoadShuffles(const std::vector<engine::TextResource>& shuffleAssets) {
  Catalogue& data = Data();
  size_t problemsBefore = data.problems.size();
  for (const engine::TextResource& resource : shuffleAssets) {
    std::string where = "Shuffles/" + resource.name;
    LevelNumber setup;
    try {
      setup = GetSetupFromShuffleName(resource.name);
    } catch (const ResourceFormatError& error) {
      Refuse(where, 0, error.what());
      continue;
    }
    if (setup.difficulty < 1) {
      Refuse(where, 0, "difficulty " + std::to_string(setup.difficulty) + " is below 1");
      continue;
    }
    if (auto first = data.shuffleSources.find(setup); first != data.shuffleSources.end()) {
      Refuse(where, 0, "shuffles for " + setup.ToString() + " are defined twice (first by " + first->second + ")");
      continue;
    }
    LevelPtr picture = FindPicture(setup.level);
    if (!picture) {
      Refuse(where, 0, "there is no picture " + std::to_string(setup.level) + " for these shuffles");
      continue;
    }
    std::vector<int> pictureValues = picture->ListTiles();
    std::sort(pictureValues.begin(), pictureValues.end());
    size_t needed = pictureValues.size();

    std::vector<LevelPtr> list;
    bool refused = false;
    auto lines = text::Split(resource.text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string_view line = text::Trim(lines[i]);
      if (line.empty()) continue;
      int lineNumber = static_cast<int>(i + 1);
      try {
        std::vector<int> values = LevelDefinition::ExtractTypeNumbers(line);
        if (values.size() != needed) {
          Refuse(where, lineNumber,
                 "has " + std::to_string(values.size()) + " values, picture " + std::to_string(setup.level) +
                     " needs " + std::to_string(needed));
          refused = true;
          continue;
        }
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        if (sorted != pictureValues) {
          Refuse(where, lineNumber,
                 "is not a rearrangement of the values of picture " + std::to_string(setup.level));
          refused = true;
          continue;
        }
        // Made from the values read, not from the line read again.
        list.push_back(std::make_shared<const LevelDefinition>(setup.level, values));
      } catch (const ResourceFormatError& error) {
        Refuse(where, lineNumber, error.what());
        refused = true;
      }
    }
    if (!refused && list.empty()) data.emptyShuffleFiles.push_back(where);
    if (refused || list.empty()) continue;
    data.shuffles[setup] = std::move(list);
    data.shuffleSources[setup] = resource.name;
    int& greatest = data.greatestDifficulty[setup.level];
    greatest = std::max(greatest, setup.difficulty);
  }
  return data.problems.size() == problemsBefore;
}

bool LevelLoader::LoadLevelThumbnails(const std::vector<std::shared_ptr<const engine::Sprite>>& levelThumbSprites) {
  Catalogue& data = Data();
  size_t problemsBefore = data.problems.size();
  for (size_t i = 0; i < levelThumbSprites.size(); ++i) {
    const auto& sprite = levelThumbSprites[i];
    if (!sprite) {
      Refuse("thumbnail " + std::to_string(i + 1), 0, "the thumbnail list holds an empty sprite");
      continue;
    }
    int number;
    try {
      number = GetLevelFromFilename(BaseName(sprite->name));
    } catch (const ResourceFormatError& error) {
      Refuse(sprite->name, 0, error.what());
      continue;
    }
    if (auto first = data.thumbnailSources.find(number); first != data.thumbnailSources.end()) {
      Refuse(sprite->name, 0,
             "picture " + std::to_string(number) + " has two thumbnails (first " + first->second + ")");
      continue;
    }
    data.thumbnails[number] = sprite;
    data.thumbnailSources[number] = sprite->name;
  }
  return data.problems.size() == problemsBefore;
}

void LevelLoader::SetDefaultThumbnail(std::shared_ptr<const engine::Sprite> sprite) {
  Data().defaultThumbnail = std::move(sprite);
}

bool LevelLoader::LoadFromFolder(const std::string& root) {
  std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(root);
  auto levelResources = engine::Resources::LoadAllText("Levels");
  auto shuffleResources = engine::Resources::LoadAllText("Shuffles");
  engine::Resources::SetRoot(previousRoot);
  bool levelsOk = LoadLevelDefinitions(levelResources);
  bool shufflesOk = LoadShuffles(shuffleResources);
  return levelsOk && shufflesOk;
}

}  // namespace mavrel::model
