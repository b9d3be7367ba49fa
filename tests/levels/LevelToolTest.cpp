// The level tool run as players of the content run it: on small asset folders made here.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Solver.h"

namespace mavrel {
namespace {

namespace fs = std::filesystem;

const char* TUTORIAL = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";
const char* ONE_MOVE_A = "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0";  // row 2 one place right
const char* ONE_MOVE_B = "0,0,0,0,4,3,0,0,0,1,2,0,0,0,0,0";  // row 1 one place left
const char* TWO_MOVES = "0,0,0,0,0,4,3,0,2,0,0,0,0,0,0,1";
const char* THREE_MOVES = "0,0,0,0,0,4,3,0,0,1,0,2,0,0,0,0";

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

fs::path ToolPath() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "mavrel-levels";
}

ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  std::string command = ToolPath().string() + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A folder of content that passes the check: the tutorial picture with a few shuffles, one sequence,
// a one-entry challenge list, and one text in English and German.
class ContentFolder {
 public:
  ContentFolder() {
    root_ = fs::temp_directory_path() / ("mavrel-levels-test-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::remove_all(root_);
    Write("Levels/level-3.txt", TUTORIAL);
    for (int k = 1; k <= 4; ++k) Write("Tiles/pattern-0" + std::to_string(k) + ".svg", "<svg/>");
    Write("LevelScreenShots/placeholder.svg", "<svg/>");
    Write("Shuffles/level-3-1.txt", std::string(ONE_MOVE_A) + "\n" + ONE_MOVE_B + "\n");
    Write("Shuffles/level-3-2.txt", std::string(TWO_MOVES) + "\n");
    Write("Sequences/sequence-1.txt", "3-1,3-2|y");
    Write("Survival/list.txt", "level-3");
    Write("Languages/en.json", R"({"language": 10, "code": "en", "texts": {"PLAY": "PLAY"}})");
    Write("Languages/de.json", R"({"language": 15, "code": "de", "texts": {"PLAY": "SPIELEN"}})");
    Write("Settings/links.json", R"({"homepage": "https://mavrel.example.org"})");
  }
  ~ContentFolder() { fs::remove_all(root_); }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }
  void Remove(const std::string& relative) { fs::remove(root_ / relative); }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Path(const std::string& relative = "") const { return (root_ / relative).string(); }

 private:
  static inline int counter_ = 0;
  fs::path root_;
};

TEST(LevelToolTest, ToolIsBuiltBesideTheTests) {
  ASSERT_TRUE(fs::exists(ToolPath())) << ToolPath() << " is built with the tests (cmake --build)";
}

TEST(LevelToolTest, CheckPassesTheShippedContent) {
  ToolRun run = RunTool(std::string("check ") + MAVREL_SOURCE_DIR + "/assets");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(": no problems"), std::string::npos) << run.output;
}

TEST(LevelToolTest, CheckPassesSoundContent) {
  ContentFolder content;
  ToolRun run = RunTool("check " + content.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("1 pictures, 3 shuffles in 2 files, 1 sequences, 1 challenge levels: no problems"),
            std::string::npos)
      << run.output;
}

struct BrokenCase {
  const char* name;
  std::function<void(ContentFolder&)> breakIt;
  std::string file;      // relative to the folder; "" for none
  int line;              // 0: the report names no line
  const char* fragment;  // part of the message
};

class LevelToolCheckTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(LevelToolCheckTest, ReportsTheProblemWithFileAndLine) {
  const BrokenCase& c = GetParam();
  ContentFolder content;
  c.breakIt(content);
  ToolRun run = RunTool("check " + content.Path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  std::string where = content.Path(c.file) + (c.line > 0 ? ":" + std::to_string(c.line) : std::string()) + ": ";
  std::size_t at = run.output.find(where);
  ASSERT_NE(at, std::string::npos) << "no problem reported for " << where << " in:\n" << run.output;
  std::string reported = run.output.substr(at, run.output.find('\n', at) - at);
  EXPECT_NE(reported.find(c.fragment), std::string::npos) << reported;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LevelToolCheckTest,
    ::testing::Values(
        BrokenCase{"ShuffleEasierThanItsName",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-2.txt", std::string(TWO_MOVES) + "\n" + ONE_MOVE_A); },
                   "Shuffles/level-3-2.txt", 2, "needs 1 move, the name says 2"},
        BrokenCase{"ShuffleHarderThanItsName",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", std::string(ONE_MOVE_A) + "\n\n" + THREE_MOVES); },
                   "Shuffles/level-3-1.txt", 3, "needs 3 moves, the name says 1"},
        BrokenCase{"ShuffleFarBeyondItsName",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", "0,0,0,0,0,0,0,0,0,0,0,0,4,3,2,1"); },
                   "Shuffles/level-3-1.txt", 1, "needs more than 3 moves"},
        BrokenCase{"ShuffleRepeatsALine",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", std::string(ONE_MOVE_A) + "\n" + ONE_MOVE_A); },
                   "Shuffles/level-3-1.txt", 2, "repeats line 1"},
        BrokenCase{"ShuffleOfOtherParts",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", std::string(ONE_MOVE_A) + "\n0,0,0,0,0,4,3,0,0,0,1,5,0,0,0,0"); },
                   "Shuffles/level-3-1.txt", 2, ""},
        BrokenCase{"ShuffleOfWrongLength",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0"); },
                   "Shuffles/level-3-1.txt", 1, "15"},
        BrokenCase{"ShuffleForNoPicture", [](ContentFolder& f) { f.Write("Shuffles/level-8-1.txt", ONE_MOVE_A); },
                   "Shuffles/level-8-1.txt", 0, "8"},
        BrokenCase{"LevelNotANumber", [](ContentFolder& f) { f.Write("Levels/level-5.txt", "1,2,x,0"); },
                   "Levels/level-5.txt", 0, "x"},
        BrokenCase{"TutorialPictureChanged",
                   [](ContentFolder& f) { f.Write("Levels/level-3.txt", "0,0,0,0,0,3,4,0,0,1,2,0,0,0,0,0"); },
                   "Levels/level-3.txt", 1, "the tutorial"},
        BrokenCase{"PatternMissing", [](ContentFolder& f) { f.Remove("Tiles/pattern-04.svg"); }, "Levels/level-3.txt",
                   1, "type 4 has no pattern Tiles/pattern-04"},
        BrokenCase{"PlaceholderMissing", [](ContentFolder& f) { f.Remove("LevelScreenShots/placeholder.svg"); },
                   "LevelScreenShots/placeholder.svg", 0, "placeholder"},
        BrokenCase{"SequenceNamesNoPicture", [](ContentFolder& f) { f.Write("Sequences/sequence-2.txt", "3-1,9-1|n"); },
                   "Sequences/sequence-2.txt", 0, "9-1"},
        BrokenCase{"SequenceDifficultyWithoutShuffles",
                   [](ContentFolder& f) { f.Write("Sequences/sequence-2.txt", "3-1,3-4|n"); }, "Sequences/sequence-2.txt",
                   1, "has no shuffles of difficulty 4"},
        BrokenCase{"SequenceNumbersWithAGap", [](ContentFolder& f) { f.Write("Sequences/sequence-3.txt", "3-1|n"); },
                   "Sequences", 0, "2"},
        BrokenCase{"ChallengeNamesNoPicture", [](ContentFolder& f) { f.Write("Survival/list.txt", "level-3,level-8"); },
                   "Survival/list.txt", 1, "level-8 names no picture"},
        BrokenCase{"ChallengeNameMalformed",
                   [](ContentFolder& f) { f.Write("Survival/list.txt", "level-3,\nlevel-3,\npicture-3"); },
                   "Survival/list.txt", 3, "is not a level name"},
        BrokenCase{"NoChallengeList", [](ContentFolder& f) { f.Remove("Survival/list.txt"); }, "Survival", 0,
                   "no challenge list"},
        BrokenCase{"TextMissingInALanguage",
                   [](ContentFolder& f) { f.Write("Languages/de.json", R"({"language": 15, "code": "de", "texts": {}})"); },
                   "Languages/de.json", 0, "has no text for \"PLAY\""},
        BrokenCase{"TextUnknownToEnglish",
                   [](ContentFolder& f) {
                     f.Write("Languages/de.json",
                             R"({"language": 15, "code": "de", "texts": {"PLAY": "SPIELEN", "PLAI": "SPILEN"}})");
                   },
                   "Languages/de.json", 0, "which the English table does not list"},
        BrokenCase{"LanguageFileNotJson", [](ContentFolder& f) { f.Write("Languages/de.json", "{\"language\": 15,"); },
                   "Languages/de.json", 0, "is not JSON"},
        BrokenCase{"NoEnglishTexts", [](ContentFolder& f) { f.Remove("Languages/en.json"); }, "Languages", 0,
                   "has no English texts"},
        BrokenCase{"NoLinks", [](ContentFolder& f) { f.Remove("Settings/links.json"); }, "Settings/links.json", 0,
                   "is missing"},
        BrokenCase{"HomepageNotAWebAddress",
                   [](ContentFolder& f) { f.Write("Settings/links.json", R"({"homepage": "file:///etc/passwd"})"); },
                   "Settings/links.json", 0, "is not a web address"},
        BrokenCase{"HomepageWithASpace",
                   [](ContentFolder& f) { f.Write("Settings/links.json", R"({"homepage": "https://a.org/x --y"})"); },
                   "Settings/links.json", 0, "holds a space"},
        BrokenCase{"ShuffleFileEmpty", [](ContentFolder& f) { f.Write("Shuffles/level-3-2.txt", "\n"); },
                   "Shuffles/level-3-2.txt", 0, "holds no shuffle (the file is empty)"},
        BrokenCase{"ShuffleFileMissing", [](ContentFolder& f) { f.Remove("Shuffles/level-3-2.txt"); },
                   "Sequences/sequence-1.txt", 1, "asks for 3-2, but picture 3 has no shuffles of difficulty 2"},
        BrokenCase{"ShufflesFolderDeleted", [](ContentFolder& f) { fs::remove_all(f.Path("Shuffles")); }, "Shuffles",
                   0, "holds no shuffles"},
        BrokenCase{"SequencesFolderDeleted", [](ContentFolder& f) { fs::remove_all(f.Path("Sequences")); },
                   "Sequences", 0, "holds no sequence"},
        BrokenCase{"SequenceWithASecondLine",
                   [](ContentFolder& f) { f.Write("Sequences/sequence-1.txt", "3-1,3-2,3-1,3-2|banana\njunk"); },
                   "Sequences/sequence-1.txt", 2, "a sequence is one line, but this line holds \"junk\""},
        BrokenCase{"ShuffleIsTheSolvedPicture",
                   [](ContentFolder& f) { f.Write("Shuffles/level-3-1.txt", std::string(ONE_MOVE_A) + "\n" + TUTORIAL); },
                   "Shuffles/level-3-1.txt", 2, "is the solved picture 3 itself: nothing to move"},
        BrokenCase{"SequenceFlagNeitherYNorN", [](ContentFolder& f) { f.Write("Sequences/sequence-1.txt", "3-1,3-2|q"); },
                   "Sequences/sequence-1.txt", 0, "it must be y or n"},
        BrokenCase{"LanguageFileIsAFifo",
                   [](ContentFolder& f) {
                     f.Remove("Languages/de.json");
                     ASSERT_EQ(mkfifo(f.Path("Languages/de.json").c_str(), 0600), 0);
                   },
                   "Languages/de.json", 0, "is a FIFO, not a regular file"},
        BrokenCase{"LevelIsALoopOfLinks",
                   [](ContentFolder& f) {
                     fs::create_symlink(f.Path("Levels/level-9.txt"), f.Path("Levels/level-8.txt"));
                     fs::create_symlink(f.Path("Levels/level-8.txt"), f.Path("Levels/level-9.txt"));
                   },
                   "Levels/level-8.txt", 0, "is a loop of symbolic links"},
        BrokenCase{"ShuffleFileTooLarge",
                   [](ContentFolder& f) {
                     f.Write("Shuffles/level-3-3.txt", "");
                     fs::resize_file(f.Path("Shuffles/level-3-3.txt"), 256 * 1024 + 1);
                   },
                   "Shuffles/level-3-3.txt", 0, "more than the 256 KiB a list of shuffles may hold"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// "row 2 +1" -> the move it names.
model::SolverMove ParseMove(const std::string& text) {
  std::istringstream in(text);
  std::string kind;
  int index = 0, steps = 0;
  in >> kind >> index >> steps;
  return {kind == "column", index, steps};
}

TEST(LevelToolTest, SolvePrintsAShortestSolutionThatWorks) {
  ContentFolder content;
  ToolRun run = RunTool("solve " + content.Path() + " 3 \"" + THREE_MOVES + "\"");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "picture 3: fewest moves 3");
  model::SolverTiles tiles = {0, 0, 0, 0, 0, 4, 3, 0, 0, 1, 0, 2, 0, 0, 0, 0};
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_EQ(line.rfind(std::to_string(count) + ". ", 0), 0u) << line;
    model::ApplySolverMove(4, tiles, ParseMove(line.substr(line.find(' ') + 1)));
  }
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(model::IsSolvedOrder(4, {0, 0, 0, 0, 0, 4, 3, 0, 0, 1, 2, 0, 0, 0, 0, 0}, tiles));
}

TEST(LevelToolTest, SolveRefusesABoardOfOtherParts) {
  ContentFolder content;
  ToolRun run = RunTool("solve " + content.Path() + " 3 \"0,0,0,0,0,4,3,0,0,0,1,1,0,0,0,0\"");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("type 2"), std::string::npos) << run.output;
}

TEST(LevelToolTest, GenerateWritesExactShufflesReproduciblyAndCheckAgrees) {
  ContentFolder content;
  content.Write("Shuffles/level-3-9.txt", ONE_MOVE_A);  // stale: the picture cannot need 9 moves
  ToolRun first = RunTool("generate " + content.Path() + " --seed 5 --count 3");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("picture 3: 1:3 2:3 3:3 4:3 5:3 6:3 7:3; allows at most 7 moves"), std::string::npos)
      << first.output;
  EXPECT_FALSE(fs::exists(content.Path("Shuffles/level-3-8.txt")));
  EXPECT_FALSE(fs::exists(content.Path("Shuffles/level-3-9.txt")));
  std::string seven = content.Read("Shuffles/level-3-7.txt");
  EXPECT_EQ(std::count(seven.begin(), seven.end(), '\n'), 3);

  ASSERT_EQ(RunTool("generate " + content.Path() + " --seed 5 --count 3").exitCode, 0);
  EXPECT_EQ(content.Read("Shuffles/level-3-7.txt"), seven);
  ASSERT_EQ(RunTool("generate " + content.Path() + " --seed 6 --count 3").exitCode, 0);
  EXPECT_NE(content.Read("Shuffles/level-3-7.txt"), seven);

  ToolRun check = RunTool("check " + content.Path());
  EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST(LevelToolTest, ReportShowsPartsShufflesAndGreatestDistance) {
  ContentFolder content;
  ToolRun run = RunTool("report " + content.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // picture, size, parts, distinct, arrangements, shuffles at 1..9, greatest distance
  EXPECT_NE(run.output.find("3          4     4        4         43680   2  1  -  -  -  -  -  -  -        7"),
            std::string::npos)
      << run.output;
}

TEST(LevelToolTest, BadOptionsExitWithTwo) {
  EXPECT_EQ(RunTool("check").exitCode, 2);
  EXPECT_EQ(RunTool("shuffle-all").exitCode, 2);
}

}  // namespace
}  // namespace mavrel
