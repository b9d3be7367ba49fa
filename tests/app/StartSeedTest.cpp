// The program's random source: every start in a window draws anew, while --seed and headless runs
// draw the same every time. The program is started as a player starts it, in a window (SDL's
// off-screen video driver, so no display is needed), with its files in a scratch home.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Random.h"

using namespace mavrel;

namespace {

namespace fs = std::filesystem;

struct Start {
  int exitCode = -1;
  std::string output;
  std::optional<uint64_t> seed;  // from the "Random seed N" line, when there is one
};

// One start of the mavrel program beside this test, for three frames.
Start StartProgram(const fs::path& home, const std::string& arguments) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "mavrel";
  const std::string command = "env HOME=" + home.string() + " XDG_DATA_HOME=" + (home / "data").string() +
                              " XDG_CACHE_HOME=" + (home / "cache").string() +
                              " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + program.string() +
                              " --frames 3 --log-level info --prefs " + (home / "prefs.db").string() + " " +
                              arguments + " 2>&1";
  Start start;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return start;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) start.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::smatch m;
  if (std::regex_search(start.output, m, std::regex("Random seed ([0-9]+)"))) start.seed = std::stoull(m[1]);
  return start;
}

// The first draws a source seeded so makes.
std::vector<int> FirstDraws(uint64_t seed) {
  engine::Random::Seed(seed);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(engine::Random::Range(0, 10000));
  return draws;
}

}  // namespace

TEST(StartSeed, EveryStartInAWindowDrawsAnewAndSeedOrHeadlessRunsDrawTheSame) {
  const fs::path home = fs::temp_directory_path() / ("mavrel-start-seed-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home);

  const Start first = StartProgram(home, "");
  const Start second = StartProgram(home, "");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_TRUE(first.seed && second.seed) << "each start says where its draws start:\n" << first.output;
  EXPECT_NE(*first.seed, *second.seed);
  EXPECT_NE(FirstDraws(*first.seed), FirstDraws(*second.seed)) << "so the two starts draw differently";

  // A given seed, or a headless run, is not seeded anew: the same draws every time.
  for (const char* repeatable : {"--seed 7", "--headless"}) {
    SCOPED_TRACE(repeatable);
    const Start run = StartProgram(home, repeatable);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.seed) << run.output;
  }
  fs::remove_all(home);
}
