#include "tests/support/CrashInjection.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mman.h>

#include <filesystem>

#include "engine/Prefs.h"
#include "tests/support/KilledChild.h"

namespace mavrel::testsupport {

namespace fs = std::filesystem;

namespace {

// Shared between this process and its children: what the child has done so far.
struct ChildProgress {
  int statements = 0;
  int stopAt = 0;  // 0: run to the end
  bool eventDone = false;
};

void RemoveStore(const fs::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ec);
}

// The keys whose rows differ between two snapshots.
std::string DifferingKeys(const StoreRows& a, const StoreRows& b) {
  std::string keys;
  auto note = [&](const std::string& key) { keys += (keys.empty() ? "" : ", ") + key; };
  for (const auto& [key, value] : a)
    if (auto it = b.find(key); it == b.end() || it->second != value) note(key);
  for (const auto& [key, value] : b)
    if (!a.contains(key)) note(key);
  return keys;
}

}  // namespace

StoreRows ReadStoreRows(const std::string& path) {
  StoreRows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind || ' ' || quote(value) FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      }
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return rows;
}

CrashInjectionReport InjectCrashes(const std::function<void()>& prepare, const std::function<void()>& event) {
  CrashInjectionReport report;
  std::string pattern = (fs::temp_directory_path() / "mavrel-crash-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    report.failure = "no temporary folder";
    return report;
  }
  const fs::path dir = pattern;
  const fs::path beforeFile = dir / "before.db", workFile = dir / "work.db";

  {
    engine::Prefs* previous = &engine::Prefs::Current();
    engine::Prefs store(beforeFile.string());
    engine::Prefs::SetCurrent(&store);
    prepare();
    engine::Prefs::SetCurrent(previous);
  }  // a clean close folds the log into the file, so the file alone is the store
  report.before = ReadStoreRows(beforeFile.string());

  void* shared = mmap(nullptr, sizeof(ChildProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    report.failure = "no shared memory";
    return report;
  }
  auto* progress = new (shared) ChildProgress();

  // One child: the event on a fresh copy of the store before it, stopped after statement `stopAt`.
  const auto runChild = [&](int stopAt) {
    *progress = ChildProgress{0, stopAt, false};
    RemoveStore(workFile);
    // A store that nothing was saved to yet has no file: the child then starts without one too.
    if (fs::exists(beforeFile)) fs::copy_file(beforeFile, workFile);
    ChildEnd end = RunInChild([&] {
      auto* store = new engine::Prefs(workFile.string());  // never closed: the process dies holding it
      store->SetStatementObserver([progress] {
        if (++progress->statements == progress->stopAt) raise(SIGKILL);
      });
      engine::Prefs::SetCurrent(store);
      event();
      progress->eventDone = true;
      return true;
    });
    return end;
  };

  ChildEnd whole = runChild(0);
  report.statements = progress->statements;
  report.after = ReadStoreRows(workFile.string());
  if (!whole.finished || !progress->eventDone) report.failure = "the event did not run to its end in a child";

  for (int k = 1; report.failure.empty() && k <= report.statements; ++k) {
    ChildEnd end = runChild(k);
    if (end.finished || progress->eventDone) {
      report.failure = "the event wrote fewer statements when run again (stop " + std::to_string(k) + ")";
      break;
    }
    StoreRows rows = ReadStoreRows(workFile.string());
    if (rows == report.before) continue;
    if (rows == report.after) {
      report.endedAfter.push_back(k);
      continue;
    }
    if (report.halfWritten.empty()) {
      report.firstMixture = "after statement " + std::to_string(k) + ", differs from before in: " +
                            DifferingKeys(report.before, rows) +
                            "; from after in: " + DifferingKeys(report.after, rows);
    }
    report.halfWritten.push_back(k);
  }

  munmap(shared, sizeof(ChildProgress));
  std::error_code ec;
  fs::remove_all(dir, ec);
  return report;
}

void ExpectAllOrNothing(const CrashInjectionReport& report) {
  EXPECT_EQ(report.failure, "");
  EXPECT_GT(report.statements, 0) << "the event wrote nothing to the file";
  EXPECT_NE(report.before, report.after) << "the event changed nothing in the store";
  EXPECT_TRUE(report.halfWritten.empty())
      << report.halfWritten.size() << " of " << report.statements << " stops left a half-written store; "
      << report.firstMixture;
  EXPECT_FALSE(report.endedAfter.empty()) << "no stop left the store as it is after the event";
}

}  // namespace mavrel::testsupport
