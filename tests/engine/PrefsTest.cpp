// Tests of the preference store: values by kind, persistence, deferred writes and damaged files.
#include "tests/support/CrashInjection.h"
#include "tests/support/KilledChild.h"
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ReadFile.h"

namespace mavrel::engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs statements on a database file directly, bypassing the store.
void RunSql(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Runs `write` on a store opened at `path` in a child process, then kills the child with SIGKILL
// while the store is still open.
template <class Write>
void WriteThenGetKilled(const std::string& path, Write write) {
  ASSERT_TRUE(testsupport::RunThenGetKilled([&] {
    auto* prefs = new Prefs(path);  // never closed: the process dies holding it
    write(*prefs);
    return prefs->IsPersistent();
  }));
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    std::string pattern = (fs::temp_directory_path() / "mavrel-prefs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = (dir / "prefs.db").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The moved-aside copies of `file` that exist now.
  std::vector<std::string> Asides() const {
    std::vector<std::string> found;
    for (int n = 1; n < 10; ++n) {
      const std::string p = file + ".damaged-" + std::to_string(n);
      if (fs::exists(p)) found.push_back(p);
    }
    return found;
  }

  fs::path dir;
  std::string file;
};

TEST_F(PrefsTest, ValuesOfEachKindRoundTripAndSurviveReopen) {
  const std::string tricky = "x'); DROP TABLE prefs; --\n\"ü\"";
  {
    Prefs prefs(file);
    ASSERT_TRUE(prefs.IsPersistent());
    prefs.SetInt("int.max", INT_MAX);
    prefs.SetInt("int.min", INT_MIN);
    prefs.SetInt("int.zero", 0);
    prefs.SetFloat("float.frac", 0.1f);
    prefs.SetFloat("float.neg", -12345.678f);
    prefs.SetString("string.empty", "");
    prefs.SetString(tricky, tricky);
    prefs.SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
  }
  Prefs reopened(file);
  EXPECT_EQ(reopened.GetInt("int.max", 1), INT_MAX);
  EXPECT_EQ(reopened.GetInt("int.min", 1), INT_MIN);
  EXPECT_EQ(reopened.GetInt("int.zero", 1), 0);
  EXPECT_EQ(reopened.GetFloat("float.frac", 1), 0.1f);
  EXPECT_EQ(reopened.GetFloat("float.neg", 1), -12345.678f);
  EXPECT_TRUE(reopened.HasKey("string.empty"));
  EXPECT_EQ(reopened.GetString("string.empty", "fallback"), "");
  EXPECT_EQ(reopened.GetString(tricky), tricky);
  EXPECT_EQ(reopened.GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
}

TEST_F(PrefsTest, MissingKeysAnswerTheDefaults) {
  for (const std::string& path : {std::string(Prefs::MEMORY), file}) {
    Prefs prefs(path);
    EXPECT_FALSE(prefs.HasKey("absent"));
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_EQ(prefs.GetFloat("absent"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("absent"), "");
    EXPECT_EQ(prefs.GetString("absent", "ON"), "ON");
  }
}

TEST_F(PrefsTest, OverwritingKeepsTheLastValueAndKind) {
  {
    Prefs prefs(file);
    prefs.SetInt("k", 1);
    prefs.SetInt("k", 2);
    prefs.SetString("switch", "OFF");
    prefs.SetFloat("switch", 3.0f);
  }
  Prefs reopened(file);
  EXPECT_EQ(reopened.GetInt("k"), 2);
  EXPECT_EQ(reopened.GetFloat("switch"), 3.0f);
  EXPECT_EQ(reopened.GetString("switch", "none"), "none");
}

TEST_F(PrefsTest, ReadingAnotherKindAnswersTheDefaultAndWarnsOnce) {
  struct Case {
    const char* stored;
    const char* read;
  };
  for (const Case& c : {Case{"int", "float"}, Case{"int", "string"}, Case{"float", "int"},
                        Case{"float", "string"}, Case{"string", "int"}, Case{"string", "float"}}) {
    SCOPED_TRACE(std::string(c.stored) + " read as " + c.read);
    Prefs prefs;
    const std::string stored = c.stored, read = c.read;
    if (stored == "int") {
      prefs.SetInt("k", 5);
    } else if (stored == "float") {
      prefs.SetFloat("k", 5.5f);
    } else {
      prefs.SetString("k", "five");
    }
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
      if (read == "int") {
        EXPECT_EQ(prefs.GetInt("k", -1), -1);
      } else if (read == "float") {
        EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
      } else {
        EXPECT_EQ(prefs.GetString("k", "dflt"), "dflt");
      }
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"k\" holds a " + stored + " but was read as a " + read), 1);
    EXPECT_TRUE(prefs.HasKey("k"));
  }
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
  {
    Prefs prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "three");
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 9), 9);
  }
  {
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("b"), 2);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    prefs.SetInt("after", 4);
  }
  Prefs prefs(file);
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_FALSE(prefs.HasKey("c"));
  EXPECT_EQ(prefs.GetInt("after"), 4);
}

TEST_F(PrefsTest, DeferredWritesNeedASave) {
  {
    LogCapture log;
    {
      Prefs prefs(file);
      prefs.SetInt("saved.at.once", 1);
      prefs.SetInt("zirozoplayer.rated", 1, Commit::Deferred);
      prefs.SetInt("saved.at.once", 2, Commit::Deferred);  // a later deferred write is not saved either
      EXPECT_EQ(prefs.GetInt("zirozoplayer.rated"), 1);     // readable before the save
    }
    EXPECT_TRUE(log.Has(LogLevel::Warning, "2 unsaved change(s) to " + file + " dropped on close"));
  }
  {
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("zirozoplayer.rated"));
    EXPECT_EQ(prefs.GetInt("saved.at.once"), 1);
    prefs.SetInt("zirozoplayer.rated", 1, Commit::Deferred);
    prefs.SetInt("preferredLanguage", 3, Commit::Deferred);
    EXPECT_TRUE(prefs.Save());
  }
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.rated"), 1);
  EXPECT_EQ(prefs.GetInt("preferredLanguage"), 3);
}

TEST_F(PrefsTest, AWriteSavedAtOnceCarriesTheDeferredOnes) {
  {
    Prefs prefs(file);
    prefs.SetInt("zirozoplayer.social.facebookshare", 1, Commit::Deferred);
    prefs.DeleteKey("nothing");  // deleting a missing key saves nothing
  }
  {
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("zirozoplayer.social.facebookshare"));
    prefs.SetInt("zirozoplayer.social.facebookshare", 1, Commit::Deferred);
    prefs.SetString("music.toggled.on", "OFF");
  }
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("zirozoplayer.social.facebookshare"), 1);
  EXPECT_EQ(prefs.GetString("music.toggled.on"), "OFF");
}

TEST_F(PrefsTest, MissingFileIsCreatedWithItsFolders) {
  const fs::path nested = dir / "a" / "b" / "prefs.db";
  {
    Prefs prefs(nested.string());
    EXPECT_TRUE(prefs.IsPersistent());
    prefs.SetInt("k", 3);
  }
  EXPECT_TRUE(fs::is_regular_file(nested));
  EXPECT_EQ(Prefs(nested.string()).GetInt("k"), 3);
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideWithItsLogFiles) {
  // A database (its header says so) whose pages are garbage.
  const std::string garbage = std::string("SQLite format 3\0", 16) +
                              "this is not a database, just some text that happens to be long enough\n";
  WriteFile(file, garbage);
  WriteFile(file + "-wal", "wal bytes");
  WriteFile(file + "-shm", "shm bytes");
  LogCapture log;
  {
    Prefs prefs(file);
    const std::string aside = file + ".damaged-1";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(file + " is damaged"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("moved it aside to " + aside), std::string::npos);
    EXPECT_EQ(ReadFile(aside), garbage);
    EXPECT_EQ(ReadFile(aside + "-wal"), "wal bytes");
    EXPECT_TRUE(fs::exists(aside + "-shm"));  // SQLite's index of the log, which it makes again as it sees fit

    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_FALSE(prefs.HasKey("k"));
    prefs.SetInt("k", 8);
  }
  EXPECT_EQ(Prefs(file).GetInt("k"), 8);

  // A second bad file goes to a new name; the first one moved aside stays as it was.
  WriteFile(file, std::string("SQLite format 3\0", 16) + "more garbage, more garbage, more garbage, more garbage");
  fs::remove(file + "-wal");
  fs::remove(file + "-shm");
  log.Clear();
  Prefs again(file);
  EXPECT_TRUE(log.Has(LogLevel::Error, "moved it aside to " + file + ".damaged-2"));
  EXPECT_EQ(ReadFile(file + ".damaged-1"), garbage);
  EXPECT_EQ(Asides().size(), 2u);
  EXPECT_FALSE(again.HasKey("k"));
}

TEST_F(PrefsTest, TruncatedDatabaseIsMovedAside) {
  {
    Prefs prefs(file);
    for (int i = 0; i < 400; ++i) prefs.SetString("key." + std::to_string(i), std::string(200, 'v'));
  }
  ASSERT_FALSE(fs::exists(file + "-wal"));  // a clean close folds the log into the file
  const auto size = fs::file_size(file);
  ASSERT_GT(size, 16u * 4096u);
  fs::resize_file(file, size / 2);

  LogCapture log;
  Prefs prefs(file);
  EXPECT_EQ(log.Count(LogLevel::Error, file + " is damaged"), 1) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  EXPECT_EQ(Asides(), std::vector<std::string>{file + ".damaged-1"});
  EXPECT_EQ(fs::file_size(file + ".damaged-1"), size / 2);
  EXPECT_TRUE(prefs.IsPersistent());
  EXPECT_FALSE(prefs.HasKey("key.0"));
}

TEST_F(PrefsTest, DamagedDatabaseKeepsItsUnfoldedLogWhenMovedAside) {
  {
    Prefs prefs(file);
    for (int i = 0; i < 400; ++i) prefs.SetString("key." + std::to_string(i), std::string(200, 'v'));
  }
  WriteThenGetKilled(file, [](Prefs& prefs) { prefs.SetInt("only.in.the.log", 1); });
  const std::string log = ReadFile(file + "-wal");
  ASSERT_FALSE(log.empty());
  fs::resize_file(file, fs::file_size(file) / 2);

  LogCapture capture;
  Prefs prefs(file);
  EXPECT_TRUE(capture.Has(LogLevel::Error, "moved it aside to " + file + ".damaged-1"));
  EXPECT_EQ(ReadFile(file + ".damaged-1-wal"), log);
  EXPECT_FALSE(prefs.HasKey("only.in.the.log"));
}

TEST_F(PrefsTest, WrongPrefsTableIsMovedAside) {
  for (const char* sql : {"CREATE TABLE prefs (key TEXT PRIMARY KEY, value)",
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value, extra)",
                          "CREATE TABLE prefs (key TEXT, kind TEXT, value)",
                          "CREATE TABLE prefs (name TEXT PRIMARY KEY, kind TEXT, value)",
                          "CREATE TABLE other (x); CREATE VIEW prefs AS SELECT x AS key, x AS kind, x AS value FROM other"}) {
    SCOPED_TRACE(sql);
    fs::remove_all(dir);
    fs::create_directories(dir);
    RunSql(file, sql);
    LogCapture log;
    Prefs prefs(file);
    EXPECT_TRUE(log.Has(LogLevel::Error, file + " is damaged"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "moved it aside to " + file + ".damaged-1"));
    ASSERT_TRUE(prefs.IsPersistent());
    prefs.SetInt("k", 1);
    EXPECT_EQ(Prefs(file).GetInt("k"), 1);
  }
}

TEST_F(PrefsTest, RowsThatDoNotFitTheirKindAreSkipped) {
  RunSql(file,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value);"
         "INSERT INTO prefs VALUES ('good', 'int', 5), ('odd', 'colour', 'red'),"
         "('text.int', 'int', 'five'), ('huge', 'int', 99999999999), ('f', 'float', 2)");
  LogCapture log;
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("good"), 5);
  EXPECT_EQ(prefs.GetFloat("f"), 2.0f);
  for (const char* key : {"odd", "text.int", "huge"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("ignoring key \"") + key + "\" in " + file)) << key;
  }
  EXPECT_TRUE(Asides().empty());
}

TEST_F(PrefsTest, UnopenableFileLeavesTheStoreInMemory) {
  WriteFile(dir / "plain-file", "x");
  fs::create_directories(dir / "a-directory");
  for (const fs::path& path : {dir / "plain-file" / "prefs.db", dir / "a-directory"}) {
    SCOPED_TRACE(path.string());
    LogCapture log;
    Prefs prefs(path.string());
    EXPECT_TRUE(log.Has(LogLevel::Error, "cannot open the preferences file " + path.string()));
    EXPECT_TRUE(log.Has(LogLevel::Error, "keeping preferences in memory only"));
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetInt("k", 4);
    prefs.SetString("s", "t", Commit::Deferred);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("k"), 4);
    EXPECT_EQ(prefs.GetString("s"), "t");
  }
  EXPECT_TRUE(fs::is_directory(dir / "a-directory"));
  EXPECT_EQ(ReadFile(dir / "plain-file"), "x");
}

TEST_F(PrefsTest, AReadOnlyFileIsReadPlayedWithAndLeftAsItIs) {
  for (const bool withLog : {false, true}) {
    SCOPED_TRACE(withLog ? "with its write-ahead log beside it" : "a cleanly closed file");
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      Prefs prefs(file);
      for (int n = 1; n <= 3; ++n) prefs.SetInt("zirozoplayer.sequence.completed." + std::to_string(n), 1);
    }
    if (withLog) WriteThenGetKilled(file, [](Prefs& prefs) { prefs.SetInt("zirozoplayer.normal.chest.count", 2); });
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string bytes = ReadFile(file);
    const std::string logBytes = withLog ? ReadFile(file + "-wal") : "";
    const auto modified = fs::last_write_time(file);

    LogCapture log;
    {
      Prefs prefs(file);
      EXPECT_TRUE(prefs.IsReadOnly());
      EXPECT_FALSE(prefs.IsPersistent());
      for (int n = 1; n <= 3; ++n) EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed." + std::to_string(n)), 1);
      EXPECT_EQ(prefs.GetInt("zirozoplayer.normal.chest.count"), withLog ? 2 : 0);
      prefs.SetInt("zirozoplayer.sequence.completed.4", 1);  // played with in memory
      { Prefs::Transaction transaction(prefs); prefs.DeleteKey("zirozoplayer.sequence.completed.1"); }
      EXPECT_TRUE(prefs.Save());
      EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.4"), 1);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, file + " is read-only"), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "progress cannot be saved"));
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(ReadFile(file), bytes);
    if (withLog) {
      EXPECT_EQ(ReadFile(file + "-wal"), logBytes);
    }
    EXPECT_EQ(fs::last_write_time(file), modified);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(Asides().empty());
    if (!withLog) {
      EXPECT_FALSE(fs::exists(file + "-wal"));  // nothing was created beside it either
      EXPECT_FALSE(fs::exists(file + "-shm"));
    }
  }
}

TEST_F(PrefsTest, AFileThatCannotBeOpenedForWritingIsStillRead) {
  {
    Prefs prefs(file);
    prefs.SetInt("zirozoplayer.sequence.completed.1", 1);
  }
  fs::create_directories(file + "-wal");  // SQLite cannot open its log beside the file
  const std::string bytes = ReadFile(file);
  LogCapture log;
  {
    Prefs prefs(file);
    EXPECT_TRUE(prefs.IsReadOnly());
    EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.1"), 1);
    prefs.SetInt("zirozoplayer.sequence.completed.2", 1);
  }
  EXPECT_TRUE(log.Has(LogLevel::Warning, file + " cannot be written ("));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "progress cannot be saved"));
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_TRUE(Asides().empty());
}

TEST_F(PrefsTest, ADamagedReadOnlyFileIsNotMovedAside) {
  const std::string garbage = "this is not a database, just some text that happens to be long enough\n";
  WriteFile(file, garbage);
  fs::permissions(file, fs::perms::owner_read);
  LogCapture log;
  {
    Prefs prefs(file);
    EXPECT_TRUE(prefs.IsReadOnly());
    EXPECT_FALSE(prefs.HasKey("k"));
    prefs.SetInt("k", 1);
  }
  EXPECT_TRUE(log.Has(LogLevel::Error, file + " is read-only and cannot be read (file is not a database)"));
  EXPECT_EQ(ReadFile(file), garbage);
  EXPECT_TRUE(Asides().empty());
}

TEST_F(PrefsTest, CommittedWritesSurviveAKilledProcess) {
  WriteThenGetKilled(file, [](Prefs& prefs) {
    prefs.SetInt("zirozoplayer.bonuscard.time.small.count", 12);
    prefs.SetString("sounds.toggled.on", "OFF");
    prefs.SetFloat("zirozoplayer.daily.session.length", 4.25f);
    prefs.SetInt("zirozoplayer.rated", 1, Commit::Deferred);
  });
  EXPECT_TRUE(fs::exists(file + "-wal"));  // the child never got to fold its log into the file

  LogCapture log;
  Prefs prefs(file);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(prefs.GetInt("zirozoplayer.bonuscard.time.small.count"), 12);
  EXPECT_EQ(prefs.GetString("sounds.toggled.on"), "OFF");
  EXPECT_EQ(prefs.GetFloat("zirozoplayer.daily.session.length"), 4.25f);
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.rated"));
}

TEST_F(PrefsTest, ATransactionReachesTheFileInOneCommitWhenItsOutermostScopeEnds) {
  Prefs prefs(file);
  prefs.SetInt("before", 1);
  int statements = 0;
  prefs.SetStatementObserver([&] { ++statements; });
  {
    Prefs::Transaction outer(prefs);
    prefs.SetInt("a", 1);
    {
      Prefs::Transaction inner(prefs);  // joins the outer one
      prefs.SetString("b", "two");
      prefs.DeleteKey("before");
      EXPECT_TRUE(prefs.Save());  // folded into the outermost commit
    }
    prefs.SetFloat("c", 3.5f);
    EXPECT_TRUE(prefs.InTransaction());
    EXPECT_EQ(prefs.GetString("b"), "two");  // every write reads back at once
    EXPECT_FALSE(prefs.HasKey("before"));
    EXPECT_EQ(statements, 0);
    EXPECT_EQ(testsupport::ReadStoreRows(file), (testsupport::StoreRows{{"before", "int 1"}}));
  }
  EXPECT_FALSE(prefs.InTransaction());
  EXPECT_EQ(statements, 6);  // BEGIN, three upserts, one delete, COMMIT
  EXPECT_EQ(testsupport::ReadStoreRows(file),
            (testsupport::StoreRows{{"a", "int 1"}, {"b", "string 'two'"}, {"c", "float 3.5"}}));
}

TEST_F(PrefsTest, AnExceptionLeavingAnyScopeUndoesTheWholeTransaction) {
  for (const std::string& path : {std::string(Prefs::MEMORY), file}) {
    SCOPED_TRACE(path);
    Prefs prefs(path);
    prefs.SetInt("count", 5);
    prefs.SetString("kept", "x");
    prefs.SetInt("zirozoplayer.rated", 1, Commit::Deferred);  // pending from before: stays pending
    LogCapture log;
    try {
      Prefs::Transaction outer(prefs);
      prefs.SetInt("count", 6);
      prefs.SetInt("new", 1);
      try {
        Prefs::Transaction inner(prefs);
        prefs.DeleteAll();
        prefs.SetInt("after.reset", 1);
        throw std::runtime_error("stopped half-way");
      } catch (const std::runtime_error&) {
        // caught inside the outer scope: the transaction is still undone as a whole
      }
      prefs.SetInt("later", 1);
    } catch (...) {
      ADD_FAILURE() << "nothing leaves the outer scope";
    }
    EXPECT_EQ(prefs.GetInt("count"), 5);
    EXPECT_EQ(prefs.GetString("kept"), "x");
    EXPECT_EQ(prefs.GetInt("zirozoplayer.rated"), 1);
    for (const char* key : {"new", "after.reset", "later"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_TRUE(log.Has(LogLevel::Error, "was undone"));
    EXPECT_TRUE(prefs.Save());
    if (path == file) {
      EXPECT_EQ(testsupport::ReadStoreRows(file),
                (testsupport::StoreRows{{"count", "int 5"}, {"kept", "string 'x'"}, {"zirozoplayer.rated", "int 1"}}));
    }
  }
}

// Readers that keep what they made of some values look at the change count: every way a value can
// change moves it, and reading or deleting a missing key does not.
TEST_F(PrefsTest, TheChangeCountMovesWithEveryChangeOfAValue) {
  Prefs prefs;  // in memory
  uint64_t seen = prefs.ChangeCount();
  auto moved = [&] {
    const bool m = prefs.ChangeCount() != seen;
    seen = prefs.ChangeCount();
    return m;
  };
  prefs.SetInt("a", 1);
  EXPECT_TRUE(moved()) << "a write";
  prefs.GetInt("a");
  prefs.DeleteKey("missing");
  EXPECT_FALSE(moved()) << "a read, or deleting what is not there";
  prefs.SetString("b", "x", Commit::Deferred);
  EXPECT_TRUE(moved()) << "a deferred write";
  prefs.DeleteKey("a");
  EXPECT_TRUE(moved()) << "a deletion";
  try {
    Prefs::Transaction transaction(prefs);
    prefs.SetInt("c", 1);
    seen = prefs.ChangeCount();
    throw std::runtime_error("stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(moved()) << "an undone transaction";
  prefs.DeleteAll();
  EXPECT_TRUE(moved()) << "deleting everything";
}

TEST_F(PrefsTest, DeferredWritesInATransactionWaitForASave) {
  {
    Prefs prefs(file);
    {
      Prefs::Transaction transaction(prefs);
      prefs.SetInt("zirozoplayer.social.facebookshare", 1, Commit::Deferred);
    }
    EXPECT_TRUE(testsupport::ReadStoreRows(file).empty());
    {
      Prefs::Transaction transaction(prefs);
      prefs.SetInt("saved", 1);  // saved at once: carries the deferred write along
    }
    EXPECT_EQ(testsupport::ReadStoreRows(file).size(), 2u);
  }
}

TEST_F(PrefsTest, CrashInjectionFindsWritesThatAreNotOneTransaction) {
  const auto prepare = [] {
    Prefs::Current().SetInt("count", 1);
    Prefs::Current().SetInt("count.total", 1);
  };
  // Two commits: a stop between them leaves the count raised but not its total.
  testsupport::CrashInjectionReport apart = testsupport::InjectCrashes(prepare, [] {
    Prefs::Current().SetInt("count", 2);
    Prefs::Current().SetInt("count.total", 2);
  });
  EXPECT_EQ(apart.failure, "");
  EXPECT_EQ(apart.statements, 6);
  EXPECT_EQ(apart.halfWritten, (std::vector<int>{3, 4, 5}));
  EXPECT_NE(apart.firstMixture.find("from after in: count.total"), std::string::npos) << apart.firstMixture;

  testsupport::ExpectAllOrNothing(testsupport::InjectCrashes(prepare, [] {
    Prefs::Transaction transaction;
    Prefs::Current().SetInt("count", 2);
    Prefs::Current().SetInt("count.total", 2);
    Prefs::Current().DeleteKey("count");
    Prefs::Current().SetString("cool.down", "2024-05-01 18:00:00");
  }));
}

TEST_F(PrefsTest, FileUsesWriteAheadLogAndTheExpectedTable) {
  { Prefs(file).SetInt("k", 1); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::vector<std::string> answers;
  for (const char* sql : {"PRAGMA journal_mode", "SELECT kind || '=' || value FROM prefs WHERE key = 'k'"}) {
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    answers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  EXPECT_EQ(answers, (std::vector<std::string>{"wal", "int=1"}));
}

TEST_F(PrefsTest, CurrentFollowsOpenAndSetCurrent) {
  Prefs& opened = Prefs::Open(file);
  EXPECT_EQ(&Prefs::Current(), &opened);
  opened.SetInt("k", 1);
  {
    Prefs local;
    Prefs::SetCurrent(&local);
    EXPECT_EQ(&Prefs::Current(), &local);
    EXPECT_FALSE(Prefs::Current().HasKey("k"));
    Prefs::SetCurrent(nullptr);
    EXPECT_EQ(&Prefs::Current(), &opened);
    Prefs::SetCurrent(&local);
  }
  EXPECT_EQ(&Prefs::Current(), &opened);  // a destroyed store is never current
  EXPECT_EQ(Prefs::Open(file).GetInt("k"), 1);
  Prefs::Open(std::string(Prefs::MEMORY));  // let go of the temporary file
}

TEST_F(PrefsTest, DefaultPathIsInTheUserDataFolder) {
  struct Case {
    std::optional<std::string> xdg;
    std::string home;
    std::string expected;
  };
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto restore = [](const char* name, const std::optional<std::string>& v) {
    if (v) setenv(name, v->c_str(), 1);
    else unsetenv(name);
  };
  const auto savedXdg = saved("XDG_DATA_HOME"), savedHome = saved("HOME");
  for (const Case& c : {Case{"/data/xdg", "/home/p", "/data/xdg/mavrel/prefs.db"},
                        Case{std::nullopt, "/home/p", "/home/p/.local/share/mavrel/prefs.db"},
                        Case{"", "/home/p", "/home/p/.local/share/mavrel/prefs.db"},
                        Case{"relative/dir", "/home/p", "/home/p/.local/share/mavrel/prefs.db"}}) {
    restore("XDG_DATA_HOME", c.xdg);
    setenv("HOME", c.home.c_str(), 1);
    EXPECT_EQ(Prefs::DefaultPath(), fs::path(c.expected)) << c.xdg.value_or("(unset)");
  }
  restore("XDG_DATA_HOME", savedXdg);
  restore("HOME", savedHome);
}

}  // namespace
}  // namespace mavrel::engine

namespace mavrel::engine {
namespace {

// What may be named as a store: a new file, an empty one, or an SQLite database, sound or not. Refused,
// before anything opens it, is everything else, so that nothing that is not a store is ever moved.
TEST_F(PrefsTest, OnlyANewFileOrADatabaseMayBeAStore) {
  WriteFile(file, "");
  EXPECT_EQ(Prefs::PathProblem(file), "");
  RunSql(dir / "sound.db", "CREATE TABLE t (x)");
  EXPECT_EQ(Prefs::PathProblem((dir / "sound.db").string()), "");
  WriteFile(dir / "damaged.db", std::string("SQLite format 3\0", 16) + "garbage");
  EXPECT_EQ(Prefs::PathProblem((dir / "damaged.db").string()), "");
  EXPECT_EQ(Prefs::PathProblem((dir / "new" / "prefs.db").string()), "");

  WriteFile(dir / "README.md", "# Not a store\n");
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir / "gone", dir / "dangling");
  WriteFile(dir / "huge.db", std::string("SQLite format 3\0", 16));
  fs::resize_file(dir / "huge.db", FileLimit::STORE + 1);
  const struct {
    fs::path path;
    const char* said;
  } refused[] = {
      {dir / "README.md",
       " is not a preference file (an SQLite database); name a new file or an existing preference file"},
      {dir / "fifo", " is a FIFO, not a regular file"},
      {"/dev/null", " is a character device, not a regular file"},
      {dir, " is a folder, not a regular file"},
      {dir / "dangling", " is a symbolic link to a missing file"},
      {dir / "huge.db", " holds 67108865 bytes, more than the 64 MiB a preference file may hold"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.path.string());
    EXPECT_EQ(Prefs::PathProblem(r.path.string()), r.path.string() + r.said);
    // Opened anyway (a library caller), the store leaves it exactly as it is and keeps to memory.
    LogCapture log;
    Prefs prefs(r.path.string());
    prefs.SetInt("k", 1);
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(prefs.CannotSave());
    EXPECT_TRUE(log.Has(LogLevel::Error, "it is left as it is, keeping preferences in memory only"));
  }
  EXPECT_EQ(ReadFile(dir / "README.md"), "# Not a store\n");
  EXPECT_EQ(fs::status(dir / "fifo").type(), fs::file_type::fifo);
  EXPECT_TRUE(Asides().empty());
  EXPECT_FALSE(fs::exists(dir / "README.md.damaged-1"));
}

// A store that saves nothing leaves no file behind; the first save makes it.
TEST_F(PrefsTest, AMissingFileIsMadeOnlyAtTheFirstSave) {
  {
    Prefs prefs(file);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("k"), 0);
  }
  EXPECT_FALSE(fs::exists(file));
  {
    Prefs prefs(file);
    prefs.SetInt("k", 2, Commit::Deferred);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(fs::exists(file));
  }
  EXPECT_EQ(Prefs(file).GetInt("k"), 2);
}

// One writer per store: a second store on the same file, in this process or another, reads what is
// there and plays with it in memory, saying who holds it; the holder goes on saving.
TEST_F(PrefsTest, AStoreHeldByAnotherIsReadButNeverWritten) {
  auto first = std::make_unique<Prefs>(file);
  first->SetInt("zirozoplayer.normal.chest.count", 2);
  LogCapture log;
  {
    Prefs second(file);
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_TRUE(second.IsReadOnly());
    EXPECT_TRUE(second.CannotSave());
    EXPECT_EQ(second.GetInt("zirozoplayer.normal.chest.count"), 2);
    second.SetInt("zirozoplayer.normal.chest.count", 0);
    second.SetInt("zirozoplayer.sequence.completed.9", 1);
    EXPECT_TRUE(second.Save());
  }
  EXPECT_TRUE(log.Has(LogLevel::Warning, file + " is held by another Mavrel (process " + std::to_string(getpid()) +
                                             "), which saves the progress"));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "progress cannot be saved in this run"));
  first->SetInt("zirozoplayer.cheap.chest.count", 1);
  first.reset();

  Prefs after(file);
  EXPECT_FALSE(after.HeldElsewhere());
  EXPECT_FALSE(after.CannotSave());
  EXPECT_EQ(after.GetInt("zirozoplayer.normal.chest.count"), 2);
  EXPECT_EQ(after.GetInt("zirozoplayer.cheap.chest.count"), 1);
  EXPECT_FALSE(after.HasKey("zirozoplayer.sequence.completed.9"));
}

// A full disk, made in a child process that may not grow any file (RLIMIT_FSIZE): the changes stay
// in memory, the store says it cannot save (the first failure logged once), every later change
// tries again, and once there is room everything waiting is saved together.
TEST_F(PrefsTest, OnAFullDiskChangesWaitInMemoryAndAreSavedWhenThereIsRoom) {
  const fs::path notes = dir / "notes.txt";
  const bool finished = testsupport::RunInChild([&] {
    std::ofstream said(notes);
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of ending the process
    LogCapture log;
    Prefs prefs(file);
    prefs.SetInt("before", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) return said << "no limit\n", false;

    prefs.SetString("big", std::string(200000, 'x'));  // the log must grow for it
    prefs.SetInt("more", 2);
    bool ok = prefs.SaveFailing() && prefs.CannotSave() && prefs.PendingChanges() == 2 && !prefs.Save() &&
              prefs.GetString("big").size() == 200000 && prefs.GetInt("more") == 2;
    ok = ok && log.Count(LogLevel::Error, "could not write to the preferences file " + file) == 1 &&
         log.Has(LogLevel::Error, "tried again at each change and when the game closes");
    said << "while full: " << ok << "\n";

    setrlimit(RLIMIT_FSIZE, &limit);
    prefs.SetInt("after", 3);
    ok = ok && !prefs.SaveFailing() && !prefs.CannotSave() && prefs.PendingChanges() == 0 &&
         log.Has(LogLevel::Info, "is written again; the changes kept in memory are saved (after 3 failed attempt(s))");
    said << "with room: " << ok << "\n";
    for (const auto& line : log.Lines()) said << line.text << "\n";
    return ok;
  }).finished;
  EXPECT_TRUE(finished) << ReadFile(notes);
  Prefs prefs(file);
  EXPECT_EQ(prefs.GetInt("before"), 1);
  EXPECT_EQ(prefs.GetString("big").size(), 200000u);
  EXPECT_EQ(prefs.GetInt("more"), 2);
  EXPECT_EQ(prefs.GetInt("after"), 3);
}

}  // namespace
}  // namespace mavrel::engine
