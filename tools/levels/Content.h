// The level tool's view of one assets folder: its resources read through the game's own loaders.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/LevelNumber.h"
#include "model/Solver.h"

namespace mavrel::tools {

// One thing wrong with the content: the file, the line in it (0 for the whole file) and what is wrong.
struct Problem {
  std::string file;
  int line = 0;
  std::string message;

  // "assets/Shuffles/level-12-3.txt:4: needs 5 moves, the name says 3"
  std::string ToString() const;
};

// One line of a shuffle file that is not empty.
struct ShuffleLine {
  int line = 0;  // 1-based
  model::SolverTiles tiles;
};

// One shuffle resource as its text stands, with the lines the game reads from it.
struct ShuffleFile {
  std::string resource;       // "Shuffles/level-12-3"
  model::LevelNumber number;  // from the name
  bool registered = false;    // the game's loader took it into the catalogue
  std::vector<ShuffleLine> lines;
};

// The file behind a resource name: "Shuffles/level-12-3" -> "<dir>/Shuffles/level-12-3.txt".
std::string ResourceFile(const std::string& dir, const std::string& resource);

// Empties the game's catalogues and loads Levels and Shuffles (LevelLoader), then Sequences
// (SequenceLoader) from `dir`; what the loaders refused and what the game's start-up check finds
// in the content (model::CheckShippedContent) come back as problems.
std::vector<Problem> LoadContent(const std::string& dir);

// Every resource of "Shuffles" under `dir` that the level catalogue took in, line by line.
std::vector<ShuffleFile> ReadShuffleFiles(const std::string& dir);

// Runs work(i) for every i below `count` on up to `jobs` threads (0: one per processor), each in
// the calling thread's context.
void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

// The distance tables the tool builds per picture: all of a picture's arrangements when there are
// few enough, else every arrangement up to some distance.
constexpr std::size_t CHECK_TABLE_BUDGET = 300'000;
constexpr std::size_t GENERATE_TABLE_BUDGET = 6'000'000;
constexpr std::size_t REPORT_TABLE_BUDGET = 3'000'000;
constexpr int MAX_DIFFICULTY = 9;

// The language tables under `dir` (the resources' root must be `dir`): unreadable files, and texts
// missing from a language or unknown to English.
void CheckTexts(const std::string& dir, std::vector<Problem>& problems);
// Settings/links.json is there and names a web address as the game's homepage.
void CheckLinks(const std::string& dir, std::vector<Problem>& problems);

// The subcommands; each prints its findings and returns the process exit code.
int RunCheck(const std::string& dir, int jobs);
int RunSolve(const std::string& dir, int picture, const std::string& tiles, int maxDepth);
int RunGenerate(const std::string& dir, uint64_t seed, int count, int maxDifficulty, int onlyPicture, int jobs);
int RunReport(const std::string& dir, int jobs, const std::string& plot);
int RunDaily(const std::string& dir, const std::string& date);

}  // namespace mavrel::tools
