// Files written where the user asks: whole or not at all, in the data folder unless told otherwise,
// and never inside the game's assets, however the path reaches them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/UserFiles.h"

using namespace mavrel::engine;
namespace fs = std::filesystem;

namespace {

// Saves a stand-in for a picture (its number) instead of a PNG; fails while `broken` is set.
struct PictureSaver : NullRenderer {
  int saved = 0;
  bool broken = false;
  bool SaveScreenshot(const std::string& path) override {
    if (broken) return false;
    std::ofstream(path) << "picture " << ++saved;
    return true;
  }
};

// Sets an environment variable for the scope, or unsets it for an empty value; the old value comes back.
struct ScopedEnv {
  std::string name;
  std::optional<std::string> saved;
  ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
    if (const char* v = std::getenv(name.c_str())) saved = v;
    if (value.empty()) unsetenv(name.c_str());
    else setenv(name.c_str(), value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (saved) setenv(name.c_str(), saved->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch folder with an assets folder in it, made the resource root.
struct FilesFixture : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("mavrel-userfiles-" + std::to_string(getpid()));
  fs::path assets = root / "assets";
  fs::path home = root / "home";
  std::optional<std::string> savedHome;
  FilesFixture() {
    fs::remove_all(root);
    fs::create_directories(assets / "Sequences");
    fs::create_directories(home);
    std::ofstream(assets / "Sequences" / "sequence-1.txt") << "3-1|y";
    Resources::SetRoot(assets.string());
    if (const char* h = std::getenv("HOME")) savedHome = h;
    setenv("HOME", home.c_str(), 1);
  }
  ~FilesFixture() override {
    if (savedHome) setenv("HOME", savedHome->c_str(), 1);
    else unsetenv("HOME");
    fs::remove_all(root);
  }
};

}  // namespace

TEST_F(FilesFixture, AFileIsWrittenWholeWhereThePathSays) {
  const fs::path base = root / "data" / "levels";
  struct Case {
    const char* typed;
    fs::path expected;
  };
  const Case cases[] = {
      {"card.txt", base / "card.txt"},
      {"  more/card.txt ", base / "more" / "card.txt"},
      {"more/../other.txt", base / "other.txt"},
      {"~/cards/one.txt", home / "cards" / "one.txt"},
  };
  for (const Case& c : cases) {
    UserFiles::Written w = UserFiles::WriteText(c.typed, base, "12-3,7-1|n");
    ASSERT_TRUE(w.ok) << c.typed << ": " << w.error;
    EXPECT_EQ(w.path, fs::weakly_canonical(c.expected)) << c.typed;
    EXPECT_EQ(Read(c.expected), "12-3,7-1|n") << c.typed;
  }
  const fs::path absolute = root / "elsewhere" / "x.txt";
  ASSERT_TRUE(UserFiles::WriteText(absolute.string(), base, "old").ok);
  ASSERT_TRUE(UserFiles::WriteText(absolute.string(), base, "new").ok);
  EXPECT_EQ(Read(absolute), "new") << "the old file is replaced";
  for (const auto& entry : fs::directory_iterator(absolute.parent_path()))
    EXPECT_EQ(entry.path().filename(), "x.txt") << "no temporary file is left behind";
}

TEST_F(FilesFixture, NothingIsWrittenInsideTheAssetsNorOverAFolder) {
  const fs::path base = root / "data";
  fs::create_directories(base);
  fs::create_directory_symlink(assets / "Sequences", root / "link");
  std::ofstream(root / "plain") << "a file";
  struct Case {
    std::string typed;
    std::string reason;
  };
  const std::string sequence = (fs::weakly_canonical(assets) / "Sequences" / "sequence-1.txt").string();
  const Case cases[] = {
      {"", "no file is named"},
      {"   ", "no file is named"},
      {"folder/", "names a folder, not a file"},
      {(root / "data").string(), "is a folder, not a file"},
      {(assets / "Sequences" / "sequence-1.txt").string(), sequence + " is inside the game's assets folder"},
      {"../assets/Sequences/sequence-1.txt", sequence + " is inside the game's assets folder"},
      {(root / "link" / "sequence-1.txt").string(), sequence + " is inside the game's assets folder"},
      {(assets / "new.txt").string(), "is inside the game's assets folder"},
      {(root / "plain" / "x.txt").string(), "cannot make the folder"},
  };
  for (const Case& c : cases) {
    UserFiles::Written w = UserFiles::WriteText(c.typed, base, "1-1|n");
    EXPECT_FALSE(w.ok) << c.typed;
    EXPECT_NE(w.error.find(c.reason), std::string::npos) << c.typed << ": " << w.error;
  }
  EXPECT_EQ(Read(assets / "Sequences" / "sequence-1.txt"), "3-1|y");
  EXPECT_FALSE(fs::exists(assets / "new.txt"));
  // Run on a copy of the assets, the shipped folder stays protected when the game says so.
  const fs::path shipped = root / "shipped";
  fs::create_directories(shipped);
  EXPECT_TRUE(UserFiles::WriteText((shipped / "a.txt").string(), base, "x").ok);
  UserFiles::Protect(shipped);
  UserFiles::Written w = UserFiles::WriteText((shipped / "b.txt").string(), base, "x");
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("is inside the game's assets folder"), std::string::npos) << w.error;
}

TEST_F(FilesFixture, TheDataFolderFollowsXdgDataHome) {
  std::optional<std::string> saved;
  if (const char* x = std::getenv("XDG_DATA_HOME")) saved = x;
  setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
  EXPECT_EQ(UserFiles::DataFolder(), root / "xdg" / "mavrel");
  setenv("XDG_DATA_HOME", "relative/not/used", 1);
  EXPECT_EQ(UserFiles::DataFolder(), home / ".local" / "share" / "mavrel");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(UserFiles::DataFolder(), home / ".local" / "share" / "mavrel");
  if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
}

TEST_F(FilesFixture, ThePicturesFolderIsTheOneXdgUserDirNames) {
  const fs::path config = root / "config";
  fs::create_directories(config);
  struct Case {
    const char* name;
    std::string variable;  // XDG_PICTURES_DIR
    std::string configHome;
    const char* userDirs;  // the file's text, or nullptr for no file
    fs::path expected;
  } cases[] = {
      {"TheVariableWins", (root / "shots").string(), config.string(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       root / "shots"},
      {"ARelativeVariableIsIgnored", "shots", config.string(), nullptr, home / "Pictures"},
      {"TheUserDirsFileUnderHome", "", config.string(),
       "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
      {"AnAbsolutePathInTheFile", "", config.string(), "  XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
      {"AnUnquotedLineIsIgnored", "", config.string(), "XDG_PICTURES_DIR=$HOME/Bilder\n", home / "Pictures"},
      {"NoFileMeansPicturesInHome", "", config.string(), nullptr, home / "Pictures"},
      {"TheDefaultConfigFolder", "", "", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n", home / "Kuvat"},
  };
  for (const Case& c : cases) {
    fs::remove(config / "user-dirs.dirs");
    fs::remove(home / ".config" / "user-dirs.dirs");
    const fs::path file = (c.configHome.empty() ? home / ".config" : config) / "user-dirs.dirs";
    if (c.userDirs) {
      fs::create_directories(file.parent_path());
      std::ofstream(file) << c.userDirs;
    }
    ScopedEnv pictures("XDG_PICTURES_DIR", c.variable);
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(UserFiles::PicturesFolder(), c.expected) << c.name;
  }
}

// Each picture gets a name of its own: a file already there, even one made after the game looked,
// is never written over; the folder is made when missing; nothing half-written is left.
TEST_F(FilesFixture, ANewPictureNeverReplacesAFile) {
  const fs::path pictures = root / "home" / "Pictures";
  PictureSaver renderer;
  UserFiles::Written first = UserFiles::WriteNewPicture(renderer, pictures, "mavrel-2025-01-01");
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.path, fs::weakly_canonical(pictures / "mavrel-2025-01-01.png"));
  std::ofstream(pictures / "mavrel-2025-01-01-2.png") << "the player's own file";
  UserFiles::Written second = UserFiles::WriteNewPicture(renderer, pictures, "mavrel-2025-01-01");
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.path.filename(), "mavrel-2025-01-01-3.png");
  EXPECT_EQ(Read(pictures / "mavrel-2025-01-01.png"), "picture 1");
  EXPECT_EQ(Read(pictures / "mavrel-2025-01-01-2.png"), "the player's own file");
  EXPECT_EQ(Read(pictures / "mavrel-2025-01-01-3.png"), "picture 2");

  renderer.broken = true;
  UserFiles::Written failed = UserFiles::WriteNewPicture(renderer, pictures, "mavrel-2025-01-01");
  EXPECT_FALSE(failed.ok);
  EXPECT_NE(failed.error.find("cannot write the picture in"), std::string::npos) << failed.error;
  renderer.broken = false;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(pictures)) {
    ++files;
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
  }
  EXPECT_EQ(files, 3);

  struct Refused {
    fs::path folder;
    const char* stem;
    const char* reason;
  } refused[] = {
      {assets / "UI", "shot", "is inside the game's assets folder"},
      {pictures, "../escape", "is not a plain file name"},
      {pictures, "", "is not a plain file name"},
      {root / "plain-file" / "below", "shot", "cannot make the folder"},
  };
  std::ofstream(root / "plain-file") << "x";
  for (const Refused& r : refused) {
    UserFiles::Written w = UserFiles::WriteNewPicture(renderer, r.folder, r.stem);
    EXPECT_FALSE(w.ok) << r.stem;
    EXPECT_NE(w.error.find(r.reason), std::string::npos) << w.error;
  }
  EXPECT_FALSE(fs::exists(assets / "UI"));
}

// Links planted at the names the writers once used for their temporary files (".NAME.writing-PID",
// ".STEM.saving-PID.png") lead nowhere now: each temporary file is made afresh under a random name,
// so the files the links point at, outside the folder, stay as they were.
TEST_F(FilesFixture, LinksPlantedWhereTemporaryFilesOnceWentAreNeverFollowed) {
  const fs::path levels = root / "data" / "levels", pictures = root / "home" / "Pictures";
  fs::create_directories(levels);
  fs::create_directories(pictures);
  const fs::path victim = root / "victim.txt";
  std::ofstream(victim) << "the player's own file";
  const std::string pid = std::to_string(getpid());
  fs::create_symlink(victim, levels / (".card.txt.writing-" + pid));
  fs::create_symlink(victim, pictures / (".shot.saving-" + pid + ".png"));

  UserFiles::Written text = UserFiles::WriteText("card.txt", levels, "3-1|y");
  ASSERT_TRUE(text.ok) << text.error;
  PictureSaver renderer;
  UserFiles::Written picture = UserFiles::WriteNewPicture(renderer, pictures, "shot");
  ASSERT_TRUE(picture.ok) << picture.error;

  EXPECT_EQ(Read(victim), "the player's own file");
  EXPECT_EQ(Read(levels / "card.txt"), "3-1|y");
  EXPECT_EQ(Read(pictures / "shot.png"), "picture 1");
  EXPECT_EQ(fs::status(levels / "card.txt").permissions() & fs::perms::owner_read, fs::perms::owner_read);
  // Nothing of theirs is left beside the written files; the planted links are as they were.
  for (const fs::path& folder : {levels, pictures}) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      ++files;
      if (entry.path().filename().string().front() == '.') {
        EXPECT_TRUE(fs::is_symlink(entry.path())) << entry.path();
      }
    }
    EXPECT_EQ(files, 2) << folder;
  }
}

TEST_F(FilesFixture, AFileThatMayNotBeReplacedIsLeftAsItIs) {
  const fs::path levels = root / "data" / "levels";
  ASSERT_TRUE(UserFiles::WriteText("card.txt", levels, "old", false).ok);
  UserFiles::Written again = UserFiles::WriteText("card.txt", levels, "new", false);
  EXPECT_FALSE(again.ok);
  EXPECT_TRUE(again.exists);
  EXPECT_EQ(Read(levels / "card.txt"), "old");
  EXPECT_TRUE(UserFiles::WriteText("card.txt", levels, "new").ok);
  EXPECT_EQ(Read(levels / "card.txt"), "new");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(levels)) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// Where a picture of a frame cannot go is said before the run, not after it.
TEST_F(FilesFixture, APlaceAFileCannotBeWrittenIsSaidBeforeAnythingIsMade) {
  std::ofstream(root / "plain-file") << "x";
  ASSERT_EQ(mkfifo((root / "fifo.png").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::string said;
  } cases[] = {
      {assets / "shot.png", "is inside the game's assets folder"},
      {root / "missing" / "shot.png", "cannot write " + (root / "missing" / "shot.png").string() + ": there is no folder"},
      {root / "plain-file" / "shot.png", "there is no folder " + (root / "plain-file").string()},
      {root / "fifo.png", (root / "fifo.png").string() + " is a FIFO, not a regular file"},
      {root, "is a folder, not a file"},
  };
  for (const Case& c : cases) {
    const std::string problem = UserFiles::WriteProblem(UserFiles::Resolve(c.path.string(), root));
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.path << ": " << problem;
  }
  EXPECT_EQ(UserFiles::WriteProblem(UserFiles::Resolve("shot.png", root)), "");
  EXPECT_EQ(UserFiles::WriteProblem(UserFiles::Resolve("plain-file", root)), "");
}
