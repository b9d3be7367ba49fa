#include "model/SequenceLoader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/Context.h"
#include "engine/Log.h"
#include "model/LevelLoader.h"
#include "model/ResourceFormatError.h"
#include "model/SequenceLoaderBehaviour.h"
#include "model/TextFields.h"

namespace mavrel::model {

namespace {

// Every loaded sequence gets this clock and move budget.
constexpr float LOADED_TIME = 30;
constexpr int LOADED_MOVES = 10;

struct Catalogue {
  std::map<int, std::shared_ptr<Sequence>> sequences;
  std::map<int, std::string> sources;  // which resource each sequence came from
  int maxSequenceNumber = -1;
  std::vector<LoadProblem> problems;
};

Catalogue& Data() { return engine::Context::Current().Get<Catalogue>(); }

void Refuse(std::string resource, std::string message, int line = 0) {
  LoadProblem problem{std::move(resource), line, std::move(message)};
  engine::Log::Error(problem.ToString());
  Data().problems.push_back(std::move(problem));
}

// The downgrade flag: y or n in either case, line ends after it allowed; nothing for any other text.
std::optional<bool> ReadFlag(std::string_view flag) {
  while (!flag.empty() && (flag.back() == '\n' || flag.back() == '\r')) flag.remove_suffix(1);
  if (flag.size() != 1) return std::nullopt;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(flag[0])));
  if (letter == 'y') return true;
  if (letter == 'n') return false;
  return std::nullopt;
}

}  // namespace

const std::map<int, std::shared_ptr<Sequence>>& SequenceLoader::sequences() { return Data().sequences; }
int SequenceLoader::maxSequenceNumber() { return Data().maxSequenceNumber; }
const std::vector<LoadProblem>& SequenceLoader::Problems() { return Data().problems; }

std::string SequenceLoader::ResourceName(int sequenceNumber) {
  auto found = Data().sources.find(sequenceNumber);
  return found == Data().sources.end() ? std::string() : "Sequences/" + found->second;
}

std::shared_ptr<Sequence> SequenceLoader::FindSequence(int sequenceNumber) {
  auto found = Data().sequences.find(sequenceNumber);
  return found == Data().sequences.end() ? nullptr : found->second;
}

void SequenceLoader::Reset() {
  Data() = Catalogue();
  SequenceLoaderBehaviour::loadCompleted = false;
}

std::vector<LevelNumber> SequenceLoader::GetLevels(const std::vector<std::string>& levelDifficultyPairs) {
  std::vector<LevelNumber> numbers;
  numbers.reserve(levelDifficultyPairs.size());
  for (size_t i = 0; i < levelDifficultyPairs.size(); ++i) {
    if (text::Trim(levelDifficultyPairs[i]).empty())
      throw ResourceFormatError("item " + std::to_string(i + 1) + " is empty");
    numbers.emplace_back(levelDifficultyPairs[i]);
  }
  return numbers;
}

void SequenceLoader::InitLevels(Sequence& sequence) {
  for (LevelShufflePair& pair : sequence.levels) {
    pair.level = LevelLoader::FindPicture(pair.levelNumber.level);
    if (!pair.level) {
      std::string message = "Can't find key: " + pair.levelNumber.ToString();
      engine::Log::Error(message);
      throw std::out_of_range(message);
    }
  }
}

bool SequenceLoader::LoadSequence(std::string_view name, std::string_view definitionString) {
  std::string where = "Sequences/" + std::string(name);
  Catalogue& data = Data();

  // One line; a line end after it is allowed, more text is not.
  auto lines = text::Split(definitionString, '\n');
  for (size_t i = 1; i < lines.size(); ++i) {
    if (text::Trim(lines[i]).empty()) continue;
    Refuse(where, "a sequence is one line, but this line holds \"" + engine::Log::Excerpt(text::Trim(lines[i])) + "\"",
           static_cast<int>(i + 1));
    return false;
  }

  auto fields = text::Split(definitionString, '|');
  if (fields.size() != 2) {
    Refuse(where, fields.size() < 2 ? "has no '|' between the pictures and the downgrade flag"
                                    : "has more than one '|'");
    return false;
  }
  const std::optional<bool> downgrade = ReadFlag(fields[1]);
  if (!downgrade) {
    Refuse(where, "the downgrade flag after '|' is \"" + engine::Log::Excerpt(fields[1]) + "\"; it must be y or n");
    return false;
  }
  std::optional<int> number = text::ParseInt(text::RemoveAll(text::RemoveAll(name, "sequence-"), ".txt"));
  if (!number) {
    Refuse(where, "the name is not sequence-<number>");
    return false;
  }
  if (*number < 1) {
    Refuse(where, "sequence number " + std::to_string(*number) + " is below 1");
    return false;
  }
  if (auto first = data.sources.find(*number); first != data.sources.end()) {
    Refuse(where, "sequence " + std::to_string(*number) + " is defined twice (first by " + first->second + ")");
    return false;
  }

  std::vector<LevelNumber> levelNumbers;
  try {
    std::vector<std::string> items;
    for (std::string_view item : text::Split(fields[0], ',')) items.emplace_back(item);
    levelNumbers = GetLevels(items);
  } catch (const ResourceFormatError& error) {
    Refuse(where, error.what());
    return false;
  }

  auto sequence = std::make_shared<Sequence>(LOADED_TIME, LOADED_MOVES);
  for (const LevelNumber& levelNumber : levelNumbers) sequence->levels.emplace_back(levelNumber, nullptr, nullptr);
  sequence->sequenceNumber = *number;
  sequence->lootDownGrade = *downgrade;
  sequence->time = 0;  // restored by ResetState below
  try {
    InitLevels(*sequence);
  } catch (const std::out_of_range& error) {
    Refuse(where, error.what());
    return false;
  }
  sequence->ResetState();
  data.maxSequenceNumber = std::max(data.maxSequenceNumber, *number);
  data.sequences[*number] = std::move(sequence);
  data.sources[*number] = std::string(name);
  return true;
}

bool SequenceLoader::LoadSequences(const std::vector<engine::TextResource>& sequenceAssets) {
  Catalogue& data = Data();
  size_t problemsBefore = data.problems.size();
  for (const engine::TextResource& resource : sequenceAssets) LoadSequence(resource.name, resource.text);

  // The gaps as runs ("2, 4, 7 to 9"), found between the numbers loaded, not by visiting each number.
  std::string missing;
  int previous = 0, gaps = 0;
  for (const auto& [n, sequence] : data.sequences) {
    if (n > previous + 1 && ++gaps <= 10) {
      if (!missing.empty()) missing += ", ";
      missing += std::to_string(previous + 1);
      if (n - 1 > previous + 1) missing += (n - 1 == previous + 2 ? ", " : " to ") + std::to_string(n - 1);
    }
    previous = n;
  }
  if (gaps > 10) missing += " and " + std::to_string(gaps - 10) + " more gaps";
  if (!missing.empty())
    Refuse("Sequences", "sequence numbers must run from 1 to " + std::to_string(data.maxSequenceNumber) +
                            " without gaps; missing: " + missing);

  InitSequences();
  return data.problems.size() == problemsBefore;
}

bool SequenceLoader::LoadFromFolder(const std::string& root) {
  std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(root);
  auto resources = engine::Resources::LoadAllText("Sequences");
  engine::Resources::SetRoot(previousRoot);
  return LoadSequences(resources);
}

void SequenceLoader::InitSequences() {
  int count = static_cast<int>(Data().sequences.size());
  for (int n = 1; n <= count; ++n)
    if (auto sequence = FindSequence(n)) sequence->Init();
}

void SequenceLoader::Shuffle(Sequence& sequence, int shuffleDifficultuModifier) {
  for (LevelShufflePair& pair : sequence.levels) {
    // Saturated: a difficulty near the int's end must not wrap round to an easy one.
    const int64_t wanted = static_cast<int64_t>(pair.levelNumber.difficulty) + shuffleDifficultuModifier;
    const int difficulty = static_cast<int>(std::clamp<int64_t>(wanted, INT_MIN, INT_MAX));
    pair.shuffle = LevelLoader::GetRandomShuffle(LevelNumber(pair.levelNumber.level, difficulty));
  }
}

}  // namespace mavrel::model
