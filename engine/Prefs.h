// The persistent preference store: ints, floats and strings by key, kept in one SQLite file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
class Prefs {
 public:
  // The path that keeps the store in memory only (nothing is written anywhere).
  static constexpr std::string_view MEMORY = ":memory:";

  // Opens the store at `path`, creating the file and its folder when missing. A damaged file is
  // moved aside and the store starts empty; a file that cannot be opened leaves the store in memory.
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
  bool Save();

  // Whether values reach a file (false in memory mode, chosen or fallen back to).
  bool IsPersistent() const { return db_ != nullptr; }
  // The path given when opened.
  const std::string& Path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Statements;

  void OpenFile();
  void Put(std::string_view key, Value value, Commit commit);
  const Value* Find(std::string_view key, std::size_t wantedKind) const;
  void CloseDatabase();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, Value, std::less<>> values_;
  // Keys whose value (or absence) is not yet in the file, and whether the file still needs emptying.
  std::set<std::string, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  // Key and kinds of each mismatched read already warned about.
  mutable std::set<std::string, std::less<>> warnedMismatches_;
};

}  // namespace mavrel::engine
