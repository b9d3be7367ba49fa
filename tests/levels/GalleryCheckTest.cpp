// The level tool's gallery checks, run as a maintainer runs them on small asset folders: pictures that
// play alike or look alike on a card, sequences easier than the one before, and the chart of the
// difficulty curve.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace mavrel {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;
  std::string output;
};

ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "mavrel-levels";
  FILE* pipe = popen((tool.string() + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Tile(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body +
         "</svg>";
}

// The four quarters of a disc, each filling its tile's corner that meets the others, in `colour`.
std::array<std::string, 4> Quarters(const std::string& colour) {
  return {Tile("<path d=\"M0,100 A100,100 0 0 1 100,0 L100,100 Z\" fill=\"" + colour + "\"/>"),
          Tile("<path d=\"M0,0 A100,100 0 0 1 100,100 L0,100 Z\" fill=\"" + colour + "\"/>"),
          Tile("<path d=\"M100,0 A100,100 0 0 1 0,100 L0,0 Z\" fill=\"" + colour + "\"/>"),
          Tile("<path d=\"M100,100 A100,100 0 0 1 0,0 L100,0 Z\" fill=\"" + colour + "\"/>")};
}

// Content that passes every check: the tutorial's ball (picture 3) drawn as a coral disc, its
// shuffles, the tutorial sequence, a challenge list and the texts and links the check asks for.
class GalleryFolder {
 public:
  GalleryFolder() {
    root_ = fs::temp_directory_path() / ("mavrel-gallery-test-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::remove_all(root_);
    Write("Levels/level-3.txt", "# Ball\n0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0\n");
    const auto quarters = Quarters("#FF7A66");
    for (int k = 0; k < 4; ++k) Write("Tiles/pattern-0" + std::to_string(k + 1) + ".svg", quarters[k]);
    Write("LevelScreenShots/placeholder.svg", "<svg/>");
    Write("Shuffles/level-3-1.txt", "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0\n0,0,0,0,4,3,0,0,0,1,2,0,0,0,0,0\n");
    Write("Shuffles/level-3-2.txt", "0,0,0,0,0,4,3,0,2,0,0,0,0,0,0,1\n");
    Write("Sequences/sequence-1.txt", "3-1,3-2|y");
    Write("Survival/list.txt", "level-3");
    Write("Languages/en.json", R"({"language": 10, "code": "en", "texts": {"PLAY": "PLAY"}})");
    Write("Settings/links.json", R"({"homepage": "https://mavrel.example.org"})");
  }
  ~GalleryFolder() { fs::remove_all(root_); }

  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }
  std::string Path(const std::string& relative = "") const { return (root_ / relative).string(); }

 private:
  static inline int counter_ = 0;
  fs::path root_;
};

// The line of the output that reports on `file` with `fragment`, or "".
std::string ReportedLine(const ToolRun& run, const std::string& file, const std::string& fragment) {
  std::size_t at = 0;
  while ((at = run.output.find(file + ": ", at)) != std::string::npos) {
    std::string line = run.output.substr(at, run.output.find('\n', at) - at);
    if (line.find(fragment) != std::string::npos) return line;
    at += file.size();
  }
  return "";
}

TEST(GalleryCheckTest, TheFixtureItselfPasses) {
  GalleryFolder gallery;
  ToolRun run = RunTool("check " + gallery.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(GalleryCheckTest, APictureOfTheSameTilePatternPlaysAlikeThoughItLooksOtherwise) {
  GalleryFolder gallery;
  // The ball's pattern one row up and one column right, its parts renumbered: the same puzzle. Its
  // parts are small squares in far corners, so it looks nothing like the disc.
  gallery.Write("Levels/level-5.txt", "# Dots\n0,0,0,0,0,0,0,0,0,0,8,7,0,0,6,5\n");
  const char* corners[] = {"<rect x=\"0\" y=\"0\" width=\"30\" height=\"30\" fill=\"#FFF2DE\"/>",
                           "<rect x=\"70\" y=\"0\" width=\"30\" height=\"30\" fill=\"#FFF2DE\"/>",
                           "<rect x=\"70\" y=\"70\" width=\"30\" height=\"30\" fill=\"#FFF2DE\"/>",
                           "<rect x=\"0\" y=\"70\" width=\"30\" height=\"30\" fill=\"#FFF2DE\"/>"};
  for (int k = 0; k < 4; ++k) gallery.Write("Tiles/pattern-0" + std::to_string(k + 5) + ".svg", Tile(corners[k]));
  ToolRun run = RunTool("check " + gallery.Path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(ReportedLine(run, gallery.Path("Levels/level-5.txt"), "plays like picture 3 (Ball)"), "") << run.output;
  EXPECT_EQ(run.output.find("looks like"), std::string::npos) << run.output;
}

TEST(GalleryCheckTest, APictureWhoseThumbnailLooksAlikeFailsNamingBoth) {
  GalleryFolder gallery;
  // Another disc, a shade apart in colour and a row lower, with a speck in a far tile: a puzzle of
  // its own (five parts), but the same ball on a card.
  const auto quarters = Quarters("#FF8066");
  for (int k = 0; k < 4; ++k) gallery.Write("Tiles/pattern-0" + std::to_string(k + 5) + ".svg", quarters[k]);
  gallery.Write("Tiles/pattern-09.svg", Tile("<circle cx=\"50\" cy=\"50\" r=\"12\" fill=\"#FFF2DE\"/>"));
  gallery.Write("Levels/level-5.txt", "# Orange\n9,0,0,0,8,7,0,0,5,6,0,0,0,0,0,0\n");
  ToolRun run = RunTool("check " + gallery.Path());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  std::string line = ReportedLine(run, gallery.Path("Levels/level-5.txt"), "looks like picture 3 (Ball)");
  EXPECT_NE(line, "") << run.output;
  EXPECT_NE(line.find("on a sequence card"), std::string::npos) << line;
  EXPECT_EQ(run.output.find("plays like"), std::string::npos) << run.output;
}

TEST(GalleryCheckTest, APictureThatDiffersOnTheCardPasses) {
  GalleryFolder gallery;
  // A wide bar across the board's middle rows: another shape, and four parts of their own.
  gallery.Write("Levels/level-5.txt", "# Bar\n0,0,0,0,5,6,6,7,5,6,6,7,0,0,0,0\n");
  gallery.Write("Tiles/pattern-05.svg", Tile("<rect x=\"40\" y=\"0\" width=\"60\" height=\"100\" fill=\"#5CC3F2\"/>"));
  gallery.Write("Tiles/pattern-06.svg", Tile("<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#5CC3F2\"/>"));
  gallery.Write("Tiles/pattern-07.svg", Tile("<path d=\"M0,0 L60,50 L0,100 Z\" fill=\"#5CC3F2\"/>"));
  ToolRun run = RunTool("check " + gallery.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(GalleryCheckTest, ASequenceMuchEasierThanTheOneBeforeFailsAndAGentleRestPasses) {
  struct Case {
    const char* second;
    const char* third;
    bool passes;
  };
  // Sequence 2 asks for 6 moves in 34 seconds (0.18 a second); 3 asks for 6 in 36 (a little less) or
  // for 3 in 34 (half as many).
  for (const Case& c : {Case{"3-2,3-2,3-2", "3-2,3-2,3-1,3-1", true}, Case{"3-2,3-2,3-2", "3-1,3-1,3-1", false},
                        Case{"3-1,3-1", "3-2,3-2,3-2", true}}) {
    GalleryFolder gallery;
    gallery.Write("Sequences/sequence-2.txt", std::string(c.second) + "|n");
    gallery.Write("Sequences/sequence-3.txt", std::string(c.third) + "|n");
    ToolRun run = RunTool("check " + gallery.Path());
    std::string line = ReportedLine(run, gallery.Path("Sequences/sequence-3.txt"), "is easier than sequence 2");
    if (c.passes) {
      EXPECT_EQ(run.exitCode, 0) << c.second << " then " << c.third << ":\n" << run.output;
    } else {
      EXPECT_EQ(run.exitCode, 1) << run.output;
      EXPECT_NE(line.find("0.09 moves a second (3 in 34 s) after 0.18"), std::string::npos) << run.output;
    }
  }
}

TEST(GalleryCheckTest, ReportPrintsEachSequencesMovesAndClockAndPlotsThem) {
  GalleryFolder gallery;
  gallery.Write("Sequences/sequence-2.txt", "3-1,3-2|n");
  const std::string plot = gallery.Path("curve.png");
  ToolRun run = RunTool("report " + gallery.Path() + " --plot " + plot);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // sequence, moves, clock, moves a second, hard mode's moves, each picture's moves
  EXPECT_NE(run.output.find("2             3    32      0.09     4  3:1 3:2"), std::string::npos) << run.output;
  std::ifstream png(plot, std::ios::binary);
  std::array<unsigned char, 24> head{};
  png.read(reinterpret_cast<char*>(head.data()), head.size());
  ASSERT_TRUE(png) << plot << " is not written";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 1, 3), "PNG");
  const auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 1600);
  EXPECT_EQ(be32(20), 900);
}

}  // namespace
}  // namespace mavrel
