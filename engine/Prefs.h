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

  // Opens the store at `path`, creating the file and its folder when missing. A damaged file is
  // moved aside and the store starts empty; a file that cannot be opened leaves the store in memory.
  // A file the store may not write (no write permission, a read-only medium, or one that cannot be
  // opened for writing for another reason) is read and then left exactly as it is: its values are
  // played with in memory and nothing is saved (IsReadOnly).
  // An empty path or MEMORY keeps the store in memory.
  explicit Prefs(std::string path = std::string(MEMORY));
  // Closes the file; deferred writes not yet saved are dropped.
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
  bool Save();

  // Whether a transaction is open on this store.
  bool InTransaction() const { return transactionDepth_ > 0; }
  // Counts every change of the values (a write, a deletion, an undone transaction): a reader that
  // keeps what it made of some values can tell when they may have changed.
  uint64_t ChangeCount() const { return changes_; }
  // Called right after each statement that writes to the file has run (crash-injection tests stop
  // the process there); empty for none.
  void SetStatementObserver(std::function<void()> observer) { statementObserver_ = std::move(observer); }

  // Whether values reach a file (false in memory mode, chosen or fallen back to).
  bool IsPersistent() const { return db_ != nullptr; }
  // Whether the file could only be read: its values were read, but nothing is saved to it.
  bool IsReadOnly() const { return readOnly_; }
  // The path given when opened.
  const std::string& Path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Statements;

  void OpenFile();
  // Reads the file without writing anything; `why` says in the log why it is not written.
  void OpenReadOnly(const std::string& why);
  void Put(std::string_view key, Value value, Commit commit);
  // Commits every pending write in one transaction of the file.
  bool WritePending();
  // Remembers the value `key` had before the open transaction first changed it.
  void RememberBeforeChange(std::string_view key);
  void BeginTransaction();
  void EndTransaction(bool failed);
  const Value* Find(std::string_view key, std::size_t wantedKind) const;
  void CloseDatabase();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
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
