// The mavrel program itself, started as a player or a script starts it: a refused start writes
// nothing, developer scenes never touch the store, two games on one store leave one writer, a full
// disk is said and fails the run, and a place a picture cannot go is said before the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Prefs.h"

using namespace mavrel;
namespace fs = std::filesystem;

namespace {

const std::string SOURCE_ASSETS = std::string(MAVREL_SOURCE_DIR) + "/assets";

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch folder: the user's data folder of the runs, their logs, and copies of the assets.
struct Scratch {
  fs::path root;
  Scratch() {
    static int counter = 0;
    root = fs::temp_directory_path() / ("mavrel-program-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    fs::create_directories(root / "data");
  }
  ~Scratch() { fs::remove_all(root); }
  fs::path Data() const { return root / "data" / "mavrel"; }
  fs::path Assets(const std::string& name) const {
    const fs::path copy = root / name;
    fs::copy(SOURCE_ASSETS, copy, fs::copy_options::recursive);
    return copy;
  }
};

// Starts the program with `args`, its output going to the descriptor `out`, in the scratch's data
// and cache folders; `inChild` runs in the child before the program starts.
pid_t Start(const Scratch& scratch, const std::vector<std::string>& args, int out,
            const std::function<void()>& inChild = {}) {
  const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "mavrel").string();
  const pid_t child = fork();
  if (child != 0) return child;
  ::dup2(out, 1);
  ::dup2(out, 2);
  ::setenv("XDG_DATA_HOME", (scratch.root / "data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (scratch.root / "cache").c_str(), 1);
  if (inChild) inChild();
  std::vector<std::string> all = {program, "--headless", "--now", "2025-03-04 10:00:00"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  _exit(127);
}

// The exit code of the child, or -1 when it had to be killed after `seconds` (it hung), or
// 128 + the signal that ended it. The limit only catches a hang: a sanitizer build on a busy
// machine plays three sequences in well over a minute.
int Wait(pid_t child, double seconds = 600) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Runs the program to its end; its output comes through a pipe (a file would be held to a limit the
// run is given on the sizes of files).
ProgramRun RunProgram(const Scratch& scratch, const std::vector<std::string>& args, const std::function<void()>& inChild = {}) {
  ProgramRun run;
  int pipe[2];
  if (::pipe(pipe) != 0) return run;
  const pid_t child = Start(scratch, args, pipe[1], [&] {
    ::close(pipe[0]);
    if (inChild) inChild();
  });
  ::close(pipe[1]);
  std::thread reader([&] {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipe[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<std::size_t>(n));
  });
  run.exitCode = Wait(child);
  reader.join();
  ::close(pipe[0]);
  return run;
}

// Starts the program with its output going to the file `log`.
pid_t StartLogged(const Scratch& scratch, const std::vector<std::string>& args, const fs::path& log) {
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const pid_t child = Start(scratch, args, out);
  ::close(out);
  return child;
}

// The names in the user's data folder other than lock files, which mark a store but hold none of it.
std::vector<std::string> Written(const Scratch& scratch) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(scratch.Data(), ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() != ".lock") names.push_back(it->path().filename().string());
  return names;
}

}  // namespace

// A start refused for its content exits 1 naming the file, having written no store and no
// analytics: a fresh store used to get its first-start mark and three time cards.
TEST(StartUpProgram, ARefusedStartWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* said;
  };
  const Case cases[] = {
      {"DamagedLevel", [](const fs::path& a) { std::ofstream(a / "Levels" / "level-12.txt") << "1,2,x"; },
       "Levels/level-12: "},
      {"DamagedShuffle", [](const fs::path& a) { std::ofstream(a / "Shuffles" / "level-3-1.txt") << "1,2\n"; },
       "Shuffles/level-3-1 line 1: "},
      {"DamagedSequence", [](const fs::path& a) { std::ofstream(a / "Sequences" / "sequence-3.txt") << "3-1|q"; },
       "Sequences/sequence-3: the downgrade flag"},
      {"DamagedLanguage", [](const fs::path& a) { std::ofstream(a / "Languages" / "de.json") << "{"; },
       "Languages/de: is not JSON"},
      {"DamagedLinks", [](const fs::path& a) { std::ofstream(a / "Settings" / "links.json") << "[]"; },
       "Settings/links.json"},
      {"DamagedChallengeList", [](const fs::path& a) { std::ofstream(a / "Survival" / "challenges.txt") << "x"; },
       "Survival/challenges line 1: \"x\" is not a level name"},
      {"DamagedAudio", [](const fs::path& a) { std::ofstream(a / "Audio" / "Mixer.json") << "{"; },
       "Audio/Mixer.json"},
      {"NoArt", [](const fs::path& a) { fs::remove_all(a / "UI"); }, "UI/Icons/"},
      {"LoopOfLinks",
       [](const fs::path& a) {
         fs::create_symlink(a / "Shuffles" / "y.txt", a / "Shuffles" / "x.txt");
         fs::create_symlink(a / "Shuffles" / "x.txt", a / "Shuffles" / "y.txt");
       },
       "Shuffles/x.txt: is a loop of symbolic links"},
      {"EmptyFolder",
       [](const fs::path& a) {
         fs::remove_all(a);
         fs::create_directories(a);
       },
       "Levels: holds no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch scratch;
    const fs::path assets = scratch.Assets("assets");
    c.damage(assets);
    const ProgramRun run = RunProgram(scratch, {"--frames", "30", "--data", assets.string(), "--autoplay"});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Start-up stopped"), std::string::npos) << run.output;
    EXPECT_EQ(Written(scratch), std::vector<std::string>{}) << "no store, no analytics";
  }
  // The default assets folder of a run from elsewhere does not matter: "/" and /proc hold no game.
  for (const char* folder : {"/", "/proc"}) {
    Scratch scratch;
    const ProgramRun run = RunProgram(scratch, {"--frames", "30", "--data", folder});
    EXPECT_EQ(run.exitCode, 1) << folder << ": " << run.output;
    EXPECT_EQ(Written(scratch), std::vector<std::string>{}) << folder;
  }
}

// The developer scenes play on a store in memory and send no analytics.
TEST(StartUpProgram, DeveloperScenesNeverTouchTheStoreOrTheAnalytics) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--board", "3-1", "--frames", "60"}, {"--level-creator", "--frames", "60"}}) {
    SCOPED_TRACE(args.front());
    Scratch scratch;
    const ProgramRun run = RunProgram(scratch, args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(scratch.Data() / "prefs.db"));
    EXPECT_FALSE(fs::exists(scratch.Data() / "prefs.db.lock"));
    EXPECT_FALSE(fs::exists(scratch.Data() / "analytics.jsonl"));
    EXPECT_EQ(run.output.find("Prefs:"), std::string::npos) << run.output;
  }
}

// Two games on one store: the second start, made while the first holds the store (stopped there
// with SIGSTOP, so that the order is certain), plays from what is saved, in memory, saying another
// Mavrel holds it; everything it did is gone, and what the first did is all there.
TEST(StartUpProgram, ASecondGameOnAHeldStorePlaysWithoutSaving) {
  Scratch scratch;
  const std::string store = (scratch.root / "shared.db").string();
  const pid_t first = StartLogged(scratch, {"--autoplay", "--autoplay-sequences", "3", "--prefs", store},
                                  scratch.root / "first.log");
  // The holder writes its process number into the lock file once it holds it, and makes the store
  // at its first save.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  std::error_code ec;
  while ((Read(store + ".lock") != std::to_string(first) + "\n" || fs::file_size(store, ec) == 0 || ec) &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(Read(store + ".lock"), std::to_string(first) + "\n") << Read(scratch.root / "first.log");
  ASSERT_EQ(::kill(first, SIGSTOP), 0);

  const ProgramRun second = RunProgram(scratch, {"--autoplay", "--autoplay-mode", "twenty", "--prefs", store});
  ::kill(first, SIGCONT);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find(store + " is held by another Mavrel (process " + std::to_string(first) + ")"),
            std::string::npos)
      << second.output;
  EXPECT_NE(second.output.find("progress cannot be saved in this run"), std::string::npos) << second.output;
  EXPECT_EQ(Wait(first), 0) << Read(scratch.root / "first.log");

  engine::Prefs after(store);
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(after.GetInt("zirozoplayer.sequence.completed." + std::to_string(n)), 1) << "sequence " << n;
  EXPECT_EQ(after.GetInt("zirozoplayer.passed.20.move.challenge"), 0) << "the second game saved nothing";
  // The first game's boxes are all there: every box it was given is counted, opened or not.
  EXPECT_GE(after.GetInt("zirozoplayer.cheap.chest.count.total") + after.GetInt("zirozoplayer.normal.chest.count.total") +
                after.GetInt("zirozoplayer.expensive.chest.count.total"),
            3);
}

// A full disk (no file may grow: RLIMIT_FSIZE in the program's process) is said in the log once, the
// game plays on, and the run that could not save what it did exits 1 at the end, saying so.
TEST(StartUpProgram, ARunOnAFullDiskSaysSoAndExitsNonZero) {
  Scratch scratch;
  const std::string store = (scratch.root / "full.db").string();
  const ProgramRun run = RunProgram(scratch, {"--autoplay", "--autoplay-sequences", "2", "--prefs", store}, [] {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of ending the process
    rlimit full{0, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &full);
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
  });
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Autoplay: sequences 1 to 2 are completed"), std::string::npos) << run.output;
  std::size_t said = 0;
  for (std::size_t at = 0; (at = run.output.find("could not write to the preferences file", at)) != std::string::npos; ++at)
    ++said;
  EXPECT_EQ(said, 1u) << run.output;
  EXPECT_NE(run.output.find("progress cannot be saved for now"), std::string::npos);
  EXPECT_NE(run.output.find("could not be saved to " + store + " and are lost"), std::string::npos) << run.output;
}

// Where a picture cannot go, or a replay that is no file, is said before the run starts.
TEST(StartUpProgram, APictureThatCannotBeWrittenOrAReplayThatIsNoFileIsRefusedAtOnce) {
  Scratch scratch;
  ASSERT_EQ(mkfifo((scratch.root / "replay").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{"--screenshot", "/nonexistent-folder/shot.png"}, "--screenshot: cannot write /nonexistent-folder/shot.png"},
      {{"--screenshot", SOURCE_ASSETS + "/shot.png"}, "is inside the game's assets folder"},
      {{"--contact-sheet", SOURCE_ASSETS + "/UI/sheet.png"}, "--contact-sheet: "},
      {{"--replay", (scratch.root / "replay").string()}, "cannot read the replay file: it is a FIFO"},
      {{"--replay", "/dev/zero"}, "cannot read the replay file: it is a character device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--frames", "100000"});
    const ProgramRun run = RunProgram(scratch, args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(SOURCE_ASSETS + "/shot.png"));
  EXPECT_EQ(Written(scratch), std::vector<std::string>{});
}
