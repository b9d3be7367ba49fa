// The analytics event log file: one JSON line per event with typed values, a size cap with one
// older file, and a folder or disk that cannot be written said once while play goes on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/Analytics.h"
#include "services/AnalyticsLog.h"

using namespace mavrel;
using services::Analytics;
namespace fs = std::filesystem;

namespace {

std::vector<nlohmann::json> ReadLines(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

struct AnalyticsLogFile : ::testing::Test {
  fs::path folder = fs::temp_directory_path() / ("mavrel-analytics-" + std::to_string(getpid()));
  AnalyticsLogFile() {
    fs::remove_all(folder);
    engine::Clock::Set({2025, 2, 3, 4, 5, 6});
  }
  ~AnalyticsLogFile() override {
    Analytics::CloseLog();
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }
};

TEST_F(AnalyticsLogFile, EachEventIsOneLineWithItsTimeServiceNameAndTypedValues) {
  const fs::path file = folder / "deeper" / "analytics.jsonl";
  Analytics::OpenLog(file);
  Analytics::CustomEvent("sequence.completed",
                         {{"name", "seq-3"}, {"time_left", 12.5f}, {"level", int32_t{2}}, {"odd", "a\"b\nc"}});
  Analytics::SocialEvent("fb_mobile_level_achieved", {{"fb_level", "3"}});
  Analytics::Flush();
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2025-02-03 04:05:06","service":"analytics",
      "event":"sequence.completed","values":{"level":2,"name":"seq-3","odd":"a\"b\nc","time_left":12.5}})"));
  EXPECT_EQ(lines[1]["service"], "social");
  EXPECT_EQ(lines[1]["values"]["fb_level"], "3");
  EXPECT_EQ(Analytics::Recent().size(), 2u) << "the recent events are kept as well";
}

TEST_F(AnalyticsLogFile, APastTheCapLogMovesAsideOnceAndANewOneStarts) {
  const fs::path file = folder / "analytics.jsonl";
  fs::create_directories(folder);
  Analytics::OpenLog(file, 400);
  for (int i = 0; i < 40; ++i) Analytics::CustomEvent("scene.show", {{"name", "Scene" + std::to_string(i)}});
  Analytics::Flush();
  const auto now = ReadLines(file), older = ReadLines(fs::path(file.string() + ".1"));
  EXPECT_LE(fs::file_size(file), 400u);
  EXPECT_LE(fs::file_size(file.string() + ".1"), 400u);
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
  ASSERT_FALSE(now.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(now.back()["values"]["name"], "Scene39");
  // The two files hold the newest events without a gap between them.
  const std::string lastOlder = older.back()["values"]["name"], firstNow = now.front()["values"]["name"];
  EXPECT_EQ(std::stoi(firstNow.substr(5)), std::stoi(lastOlder.substr(5)) + 1);
}

TEST_F(AnalyticsLogFile, AFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
  struct Case {
    const char* name;
    fs::path file;
    const char* said;
  };
  fs::create_directories(folder / "read-only");
  fs::permissions(folder / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
  std::ofstream(folder / "a-file") << "not a folder";
  const Case cases[] = {
      {"ReadOnlyFolder", folder / "read-only" / "analytics.jsonl", "marked read-only"},
      {"FolderBlockedByAFile", folder / "a-file" / "analytics.jsonl", "cannot make the folder"},
      {"FullDisk", "/dev/full", "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Analytics::Clear();
    Analytics::OpenLog(c.file);
    for (int i = 0; i < 5; ++i) {
      Analytics::CustomEvent("scene.show", {{"name", "GameRootScene"}});
      Analytics::Flush();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Analytics events are not saved"), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.said));
    EXPECT_EQ(Analytics::Recent().size(), 5u);
    Analytics::CloseLog();
  }
  EXPECT_FALSE(fs::exists(folder / "read-only" / "analytics.jsonl"));
}

}  // namespace

namespace {

// Two games writing one log: each appends under the file's lock and reads its size there, so the
// cap holds for both together (each used to keep the size it saw once, and the log grew past it).
TEST_F(AnalyticsLogFile, TheCapHoldsWithTwoProcessesWritingOneLog) {
  const fs::path file = folder / "analytics.jsonl";
  fs::create_directories(folder);
  constexpr size_t CAP = 4096;
  std::vector<pid_t> children;
  for (int writer = 0; writer < 2; ++writer) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      {
        services::AnalyticsLog log(file, CAP);
        for (int i = 0; i < 300; ++i)
          log.Write("{\"writer\":" + std::to_string(writer) + ",\"n\":" + std::to_string(i) + ",\"pad\":\"" +
                    std::string(40, 'x') + "\"}");
        log.Flush();
      }
      _exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_LE(fs::file_size(file), CAP);
  EXPECT_LE(fs::file_size(file.string() + ".1"), CAP);
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
  // Every line whole: no two writers' lines run into each other.
  for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) EXPECT_NO_THROW(ReadLines(folder / name)) << name;
}

TEST_F(AnalyticsLogFile, EventsSentBeforeTheLogOpensAreWrittenFirst) {
  const fs::path file = folder / "analytics.jsonl";
  Analytics::Clear();
  Analytics::SocialEvent("fb_mobile_activate_app", {});
  Analytics::OpenLog(file);
  Analytics::CustomEvent("scene.show", {{"name", "StartSplashScene"}});
  Analytics::Flush();
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "fb_mobile_activate_app");
  EXPECT_EQ(lines[1]["event"], "scene.show");
}

}  // namespace
