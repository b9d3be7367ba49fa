// The program's options: bad values are refused with a message naming the option and exit code 2,
// and the developer board refuses a difficulty its picture has no shuffles for.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BoardScene.h"
#include "app/Options.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "model/LevelLoader.h"

using namespace mavrel;

namespace {

struct Parsed {
  std::optional<int> code;
  std::string said;
  app::Options options;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "mavrel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Parsed parsed;
  std::ostringstream err;
  std::streambuf* old = std::cerr.rdbuf(err.rdbuf());
  parsed.code = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
  std::cerr.rdbuf(old);
  parsed.said = err.str();
  return parsed;
}

TEST(Options, BadValuesAreRefusedNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"--frames", "10", "--at-frame", "20", "--screenshot", "shot.png"},
       "--at-frame 20 is after the last frame (--frames 10)"},
      {{"--now", ""}, "--now: the value is empty"},
      {{"--board", ""}, "--board: the value is empty"},
      {{"--screenshot", ""}, "--screenshot: the value is empty"},
      {{"--prefs", ""}, "--prefs: the value is empty"},
      {{"--frames", "99999999999999"}, "--frames: 99999999999999 is too large: at most 2147483647"},
      {{"--frames", "0"}, "--frames: 0 is too small: at least 1"},
      {{"--frames", "-3"}, "--frames: \"-3\" is not a whole number of at least 1"},
      {{"--autoplay", "--autoplay-sequences", "3000000000"}, "--autoplay-sequences: 3000000000 is too large"},
      {{"--seed", "18446744073709551616"}, "--seed: 18446744073709551616 is too large: at most 18446744073709551615"},
      {{"--now", "2024-13-01 10:00:00"}, "--now: \"2024-13-01 10:00:00\" is not a date and time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.said.find(c.said), std::string::npos) << parsed.said;
  }
}

// A start date from which the game would reckon dates it cannot store, and a preference file that
// is no preference file, are refused before anything starts.
TEST(Options, ADateOutOfReachOrAPreferenceFileThatIsNoneIsRefused) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mavrel-options-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string fifo = (dir / "fifo.db").string(), dangling = (dir / "dangling.db").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(dir / "nothing-here", dangling);
  std::ofstream(dir / "notes.txt") << "not a database\n";
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{"--now", "9999-12-31 22:00:00"}, "--now: 9999-12-31 22:00:00 is outside 0001-01-01 00:00:00 to 9998-12-30 23:59:59"},
      {{"--now", "0000-06-01 12:00:00"}, "--now: 0000-06-01 12:00:00 is outside"},
      {{"--prefs", fifo}, "--prefs: " + fifo + " is a FIFO, not a regular file"},
      {{"--prefs", "/dev/null"}, "--prefs: /dev/null is a character device, not a regular file"},
      {{"--prefs", dir.string()}, "--prefs: " + dir.string() + " is a folder, not a regular file"},
      {{"--prefs", dangling}, "--prefs: " + dangling + " is a symbolic link to a missing file"},
      {{"--prefs", (dir / "notes.txt").string()},
       "--prefs: " + (dir / "notes.txt").string() + " is not a preference file (an SQLite database)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.code, 2);
    EXPECT_NE(parsed.said.find(c.said), std::string::npos) << parsed.said;
  }
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);  // looked at, never opened or moved
  EXPECT_TRUE(fs::is_regular_file(dir / "notes.txt"));
  for (const std::vector<std::string>& good : {std::vector<std::string>{"--now", "9998-12-30 23:59:59"},
                                                {"--now", "0001-01-01 00:00:00"},
                                                {"--prefs", (dir / "new" / "prefs.db").string()}}) {
    Parsed parsed = Parse(good);
    EXPECT_EQ(parsed.code, std::nullopt) << parsed.said;
  }
  fs::remove_all(dir);
}

TEST(Options, GoodValuesAreTaken) {
  Parsed parsed = Parse({"--headless", "--frames", "2147483647", "--screenshot", "s.png", "--at-frame", "2147483647",
                         "--seed", "18446744073709551615", "--board", "1-3"});
  EXPECT_EQ(parsed.code, std::nullopt) << parsed.said;
  EXPECT_EQ(parsed.options.frames, 2147483647);
  EXPECT_EQ(parsed.options.atFrames, std::vector<long>{2147483647});
  EXPECT_EQ(parsed.options.seed, 18446744073709551615ull);
  EXPECT_EQ(parsed.options.board, "1-3");
}

TEST(BoardOption, ADifficultyWithoutShufflesIsRefusedSayingWhichExist) {
  engine::Log::SetConsole(false);
  engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
  struct Case {
    const char* board;
    bool built;
    const char* error;
  };
  for (const Case& c : {Case{"1-99", false, "1-99: picture 1 has shuffles of difficulty 1 to 9 only"},
                        Case{"1-0", false, "1-0: the difficulty starts at 1"},
                        Case{"99-1", false, "there is no picture 99"}, Case{"1-7", true, ""}}) {
    SCOPED_TRACE(c.board);
    model::LevelLoader::Reset();
    engine::Scene scene;
    std::string error;
    EXPECT_EQ(app::BuildBoardScene(scene, c.board, &error), c.built);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    scene.Quit();
  }
  model::LevelLoader::Reset();
}

}  // namespace
