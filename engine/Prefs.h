// The persistent preference store: ints, floats and strings by key, kept in one SQLite file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace mavrel::engine {

// When a write reaches the file: in its own committed transaction at once, or at the next Save().
enum class Commit { Now, Deferred };

// Every value lives in memory for fast reads and is written through to the database file.
// A committed write survives the process being killed at any moment. Used from the main thread only.
//
// Events that change several keys (a completion with its unlock, box and cool-down; a box opened
// with its cards; a move with its saved game; a reset) write them inside one Prefs::Transaction,
// so that a kill at any instant leaves all of them or none of them in the file:
//
//   void CreditSomething() {
//     engine::Prefs::Transaction transaction;  // on Prefs::Current()
//     countStat.Increase();                     // each write still reads back at once...
//     coolDownStat.Set(...);                    // ...and all of them reach the file together
//   }                                           // here, in one commit
//
// A transaction opened inside another (a helper that opens its own) joins the outer one; the writes
// are saved when the outermost one ends. When an exception leaves any of the scopes, every write
// since the outermost one began is undone in memory and nothing reaches the file; when the file
// itself refuses the commit, nothing reaches it either and the changes stay in memory, to be written
// together at the next save (as for any failed save). Both are logged.
// A test proves an event all-or-nothing with tests/support/CrashInjection.h: it runs the event in a
// child process killed right after the k-th statement written to the file, for every k, and checks
// that the file then holds the store as it was before the event or as it is after it.
class Prefs {
 public:
  class Transaction;

  // The path that keeps the store in memory only (nothing is written anywhere).
  static constexpr std::string_view MEMORY = ":memory:";

  // Opens the store at `path`. One process at a time writes a store: the first takes an exclusive
  // lock on the file "<path>.lock" beside it (made with its folder when missing) and holds it until
  // the store is closed. A store another process holds is read and played with in memory, and
  // nothing is saved (IsReadOnly, HeldElsewhere); so is a file the store may not write (no write
  // permission, a read-only medium, or one that cannot be opened for writing for another reason),
  // which is left exactly as it is.
  // A missing file is made at the first save, so a run that saves nothing leaves none behind. A
  // damaged database is moved aside (with its companion files) and the store starts empty; anything
  // that is not an SQLite database at all (PathProblem) is never touched: the store stays in memory.
  // An empty path or MEMORY keeps the store in memory.
  explicit Prefs(std::string path = std::string(MEMORY));
  // Closes the file and lets go of the lock; deferred writes not yet saved are dropped (logged).
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Replaces the process's store with one opened at `path` and makes it current.
  static Prefs& Open(const std::string& path);
  // The store the game uses: the one set or opened last, else an in-memory store made on first use.
  static Prefs& Current();
  // Makes `prefs` current without owning it (tests); nullptr returns to the opened store.
  static void SetCurrent(Prefs* prefs);
  // The user's data folder ($XDG_DATA_HOME, else ~/.local/share) + "/mavrel/prefs.db".
  static std::filesystem::path DefaultPath();
  // Why `path` may not be used as a store, naming it; empty when it may. It may name a new file or a
  // regular file that is empty or an SQLite database (a damaged one too) of at most FileLimit::STORE
  // bytes; refused are a folder, a FIFO, a device, a dangling or looping link, a larger file and a
  // file of anything else (a mistyped README.md must never be moved aside). Opens nothing that is
  // not a regular file.
  static std::string PathProblem(const std::string& path);

  // Readers answer `fallback` when the key is missing or holds another kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, const std::string& fallback = "") const;
  void SetInt(std::string_view key, int value, Commit commit = Commit::Now);
  void SetFloat(std::string_view key, float value, Commit commit = Commit::Now);
  void SetString(std::string_view key, std::string_view value, Commit commit = Commit::Now);

  bool HasKey(std::string_view key) const;
  // Both take effect in the file at once.
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Commits every write not yet in the file; false when the file could not be written.
  // A write with Commit::Now is a save too, so it carries the deferred writes along.
  // Inside a transaction the save happens when the outermost transaction ends.
  // A save that fails (a full disk, a file that went away) keeps every change in memory, to be
  // tried again at the next save: the first failure is logged as an error, the recovery once.
  bool Save();
  // Whether the last save failed and its changes wait in memory (SaveFailing), and how many keys.
  bool SaveFailing() const { return saveFailing_; }
  std::size_t PendingChanges() const { return pending_.size() + (pendingDeleteAll_ ? 1 : 0); }
  // Whether progress made now is not kept: the store is read-only, fell back to memory although a
  // file was named, or its saves are failing.
  bool CannotSave() const { return readOnly_ || memoryFallback_ || saveFailing_; }

  // Whether a transaction is open on this store.
  bool InTransaction() const { return transactionDepth_ > 0; }
  // Counts every change of the values (a write, a deletion, an undone transaction): a reader that
  // keeps what it made of some values can tell when they may have changed.
  uint64_t ChangeCount() const { return changes_; }
  // Called right after each statement that writes to the file has run (crash-injection tests stop
  // the process there); empty for none.
  void SetStatementObserver(std::function<void()> observer) { statementObserver_ = std::move(observer); }

  // Whether values reach a file (false in memory mode, chosen or fallen back to).
  bool IsPersistent() const { return db_ != nullptr || createAtSave_; }
  // Whether the file could only be read: its values were read, but nothing is saved to it.
  bool IsReadOnly() const { return readOnly_; }
  // Whether it is read-only because another process holds the store's lock.
  bool HeldElsewhere() const { return heldElsewhere_; }
  // The path given when opened.
  const std::string& Path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Statements;

  void OpenFile();
  // Reads the file without writing anything; `why` says in the log why it is not written. `live`:
  // another process may be writing it meanwhile.
  void OpenReadOnly(const std::string& why, bool live = false);
  // Takes the store's lock; false, with `why` saying so, when it cannot be had.
  bool TakeLock(std::string& why);
  // Prepares the statements of an open file; false (with the file closed) when one cannot be.
  bool PrepareStatements(std::string& reason);
  // Makes the missing file at the first save; false when it cannot be made.
  bool CreateFile(std::string& reason);
  void Put(std::string_view key, Value value, Commit commit);
  // Commits every pending write in one transaction of the file.
  bool WritePending();
  // Notes a save that failed (logged when it starts failing); false.
  bool SaveFailed(const std::string& reason);
  // Remembers the value `key` had before the open transaction first changed it.
  void RememberBeforeChange(std::string_view key);
  void BeginTransaction();
  void EndTransaction(bool failed);
  const Value* Find(std::string_view key, std::size_t wantedKind) const;
  void CloseDatabase();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  bool heldElsewhere_ = false;
  bool memoryFallback_ = false;  // a file was asked for, but the store could only be kept in memory
  bool createAtSave_ = false;  // the file is missing and is made at the first save
  int lockFd_ = -1;
  bool saveFailing_ = false;
  int failedSaves_ = 0;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, Value, std::less<>> values_;
  // Keys whose value (or absence) is not yet in the file, and whether the file still needs emptying.
  std::set<std::string, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  // Key and kinds of each mismatched read already warned about.
  mutable std::set<std::string, std::less<>> warnedMismatches_;

  // The open transaction: how deeply nested, whether a scope failed, whether a write asked to be
  // saved at once, and what to restore when it is undone.
  int transactionDepth_ = 0;
  uint64_t changes_ = 0;
  bool transactionFailed_ = false;
  bool saveWhenDone_ = false;
  std::map<std::string, std::optional<Value>, std::less<>> valuesBefore_;
  std::set<std::string, std::less<>> pendingBefore_;
  bool pendingDeleteAllBefore_ = false;
  std::function<void()> statementObserver_;
};

// Groups every write to a store made while it lives into one commit (see Prefs). Nested scopes
// join the outermost one. Main thread only.
class Prefs::Transaction {
 public:
  explicit Transaction(Prefs& prefs = Prefs::Current());
  // Commits when it is the outermost scope; undoes everything when an exception is leaving it.
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  Prefs& prefs_;
  int exceptionsAtStart_;
};

}  // namespace mavrel::engine
