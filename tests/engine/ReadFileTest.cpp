// Reading files the game did not write: only regular files, only up to their kind's limit, never
// waiting on a FIFO, never throwing; the resources name each file they could not read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/ReadFile.h"
#include "engine/Resources.h"
#include "engine/platform/headless/Replay.h"

using namespace mavrel;
using namespace mavrel::engine;
namespace fs = std::filesystem;

namespace {

class ReadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir = fs::temp_directory_path() / ("mavrel-read-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::string& text) {
    fs::create_directories((dir / name).parent_path());
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }

  fs::path dir;
};

// Each way a name may stand for something other than a readable file of its size.
struct Planted {
  const char* name;
  std::function<void(const fs::path&)> plant;
  const char* said;
};

const Planted PLANTED[] = {
    {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is a FIFO, not a regular file"},
    {"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a regular file"},
    {"dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
     "is a symbolic link to a missing file"},
    {"loop of links",
     [](const fs::path& p) {
       fs::create_symlink(p.string() + "-other", p);
       fs::create_symlink(p, p.string() + "-other");
     },
     "is a loop of symbolic links"},
    {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a character device, not a regular file"},
    {"too large", [](const fs::path& p) { std::ofstream(p) << std::string(4097, '1'); },
     "holds 4097 bytes, more than the 4 KiB a level may hold"},
};

}  // namespace

TEST_F(ReadFileTest, ARegularFileIsReadWholeUpToItsLimit) {
  const fs::path exact = Write("exact", std::string(4096, 'x'));
  std::string error;
  auto text = ReadRegularFile(exact, 4096, &error, "a level");
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->size(), 4096u);
  EXPECT_EQ(ReadRegularFile(Write("empty", ""), 4096), std::optional<std::string>(""));
  EXPECT_FALSE(ReadRegularFile(exact, 4095, &error, "a level"));
  EXPECT_EQ(error, "holds 4 KiB, more than the 4095 bytes a level may hold");
  EXPECT_EQ(SizeText(16 * FileLimit::MiB), "16 MiB");
}

// A file that holds more than its size said when it was looked at (one of /proc says 0 bytes) is
// read whole all the same, and refused once what it holds passes the limit; the string read holds
// no more room than the text needs.
TEST_F(ReadFileTest, WhatAFileHoldsBeyondItsSizeIsReadUpToTheLimit) {
  std::string error;
  auto status = ReadRegularFile("/proc/self/status", 64 * FileLimit::KiB, &error, "a status");
  ASSERT_TRUE(status) << error;
  EXPECT_NE(status->find("VmRSS"), std::string::npos);
  EXPECT_FALSE(ReadRegularFile("/proc/self/status", 16, &error, "a status"));
  EXPECT_NE(error.find("more than the 16 bytes a status may hold"), std::string::npos) << error;

  auto small = ReadRegularFile(Write("small", "12 34"), 64 * FileLimit::KiB);
  ASSERT_TRUE(small);
  EXPECT_LT(small->capacity(), 1024u) << "the room read into is the file's size, not the limit's";
}

TEST_F(ReadFileTest, AnythingButARegularFileOfItsSizeIsRefusedSayingWhat) {
  for (const Planted& p : PLANTED) {
    SCOPED_TRACE(p.name);
    const fs::path path = dir / p.name;
    p.plant(path);
    std::string error;
    EXPECT_FALSE(ReadRegularFile(path, FileLimit::LEVEL, &error, "a level"));
    EXPECT_EQ(error, p.said);
    EXPECT_EQ(FileProblem(path, FileLimit::LEVEL, "a level"), p.said);
  }
  EXPECT_EQ(FileProblem(dir / "missing", 10), "is missing");
}

// The resources read what they can and name every file they could not, never stopping or throwing.
TEST_F(ReadFileTest, ResourcesNameEveryFileTheyCouldNotRead) {
  Write("Levels/level-1.txt", "0,1,1,0");
  for (const Planted& p : PLANTED) p.plant(dir / "Levels" / (std::string(p.name) + ".txt"));
  Write("Languages/en.json", "{}");
  PLANTED[0].plant(dir / "Languages" / "fr.json");
  fs::create_directories(dir / "UI");
  PLANTED[2].plant(dir / "UI" / "icon.svg");
  fs::create_directories(dir / "Levels" / "older");  // a folder without an extension is no resource
  LogCapture log;
  Resources::SetRoot(dir.string());
  Resources::ClearProblems();

  const std::vector<TextResource> levels = Resources::LoadAllText("Levels");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].name, "level-1");
  EXPECT_EQ(Resources::LoadAllText("Languages", ".json").size(), 1u);
  EXPECT_EQ(Resources::LoadSprite("UI/icon"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("UI/absent"), nullptr);

  std::vector<std::string> said;
  for (const ResourceProblem& problem : Resources::Problems()) said.push_back(problem.ToString());
  for (const Planted& p : PLANTED) {
    const std::string expected = "Levels/" + std::string(p.name) + ".txt: " + p.said;
    EXPECT_NE(std::find(said.begin(), said.end(), expected), said.end()) << expected;
    EXPECT_TRUE(log.Has(LogLevel::Error, expected)) << expected;
  }
  EXPECT_NE(std::find(said.begin(), said.end(), "Languages/fr.json: is a FIFO, not a regular file"), said.end());
  EXPECT_NE(std::find(said.begin(), said.end(), "UI/icon.svg: is a symbolic link to a missing file"), said.end());
  EXPECT_EQ(said.back().rfind("UI/absent: no such picture", 0), 0u) << said.back();
  EXPECT_EQ(said.size(), std::size(PLANTED) + 3);
  Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
}

TEST_F(ReadFileTest, AReplayThatIsNoFileOrTooLargeIsRefusedAtOnce) {
  for (const Planted& p : PLANTED) {
    if (std::string(p.name) == "too large") continue;
    SCOPED_TRACE(p.name);
    const fs::path path = dir / p.name;
    p.plant(path);
    try {
      LoadReplay(path.string());
      FAIL() << "read";
    } catch (const ReplayError& e) {
      EXPECT_EQ(std::string(e.what()), path.string() + ": cannot read the replay file: it " + p.said);
    }
  }
  // A replay past its limit, without writing one: a sparse file of that size.
  const fs::path huge = dir / "huge-replay";
  std::ofstream(huge).close();
  fs::resize_file(huge, FileLimit::REPLAY + 1);
  try {
    LoadReplay(huge.string());
    FAIL() << "read";
  } catch (const ReplayError& e) {
    EXPECT_NE(std::string(e.what()).find("more than the 16 MiB a replay may hold"), std::string::npos) << e.what();
  }
}
