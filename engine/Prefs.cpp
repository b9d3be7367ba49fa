#include "engine/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/ReadFile.h"
#include "engine/UserFiles.h"

namespace mavrel::engine {
namespace fs = std::filesystem;

namespace {

// Kind names as stored in the `kind` column, in the order of Prefs::Value's alternatives.
constexpr const char* KIND_NAMES[] = {"int", "float", "string"};
constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), value)";
constexpr const char* UPSERT_SQL =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Owns one prepared statement.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : stmt_(other.stmt_), rc_(other.rc_) { other.stmt_ = nullptr; }
  Statement& operator=(Statement&& other) noexcept {
    std::swap(stmt_, other.stmt_);
    std::swap(rc_, other.rc_);
    return *this;
  }

  bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  int PrepareCode() const { return rc_; }
  sqlite3_stmt* Get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_MISUSE;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Damaged: an SQLite database that is not sound (moved aside); Foreign: not a database at all (left alone).
enum class Outcome { Ok, Damaged, Foreign, Unavailable, ReadOnly };

struct OpenResult {
  Outcome outcome;
  std::string reason;
};

// A failed call on a database: damage when SQLite says the file is not a sound database.
OpenResult Failure(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {Outcome::Damaged, reason};
  return {Outcome::Unavailable, reason};
}

// Runs `sql` to the end, collecting the first column of each row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  Statement s(db, sql);
  if (!s.Ok()) return s.PrepareCode();
  int rc;
  while ((rc = sqlite3_step(s.Get())) == SQLITE_ROW) {
    if (rows != nullptr) rows->push_back(ColumnText(s.Get(), 0));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks that an existing `prefs` table has the columns key (the primary key), kind and value.
OpenResult CheckTableShape(sqlite3* db, bool& exists) {
  Statement type(db, "SELECT type FROM sqlite_schema WHERE name = ?1");
  if (!type.Ok()) return Failure(db, type.PrepareCode());
  BindText(type.Get(), 1, "prefs");
  int rc = sqlite3_step(type.Get());
  if (rc == SQLITE_DONE) {
    exists = false;
    return {Outcome::Ok, {}};
  }
  if (rc != SQLITE_ROW) return Failure(db, rc);
  exists = true;
  const std::string kind = ColumnText(type.Get(), 0);
  if (kind != "table") return {Outcome::Damaged, "\"prefs\" is a " + Log::Excerpt(kind) + ", not a table"};

  Statement info(db, "SELECT name, pk FROM pragma_table_info(?1)");
  if (!info.Ok()) return Failure(db, info.PrepareCode());
  BindText(info.Get(), 1, "prefs");
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
    columns.push_back(Lower(ColumnText(info.Get(), 0)));
    if (columns.back() == "key" && sqlite3_column_int(info.Get(), 1) == 1) keyIsPrimary = true;
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  std::vector<std::string> sorted = columns;
  std::sort(sorted.begin(), sorted.end());
  if (sorted != std::vector<std::string>{"key", "kind", "value"} || !keyIsPrimary) {
    std::string found;
    for (const std::string& c : columns) found += (found.empty() ? "" : ", ") + c;
    return {Outcome::Damaged, "the prefs table has the wrong columns (" + Log::Excerpt(found) +
                                  "; wanted key as primary key, kind, value)"};
  }
  return {Outcome::Ok, {}};
}

// Whether the file is missing, unreadable, empty or starts like an SQLite database. Only a regular
// file is opened (a FIFO would wait for a writer), and without waiting.
bool HasDatabaseHeader(const std::string& path) {
  static constexpr char HEADER[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;
  if (!S_ISREG(st.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return true;
  char start[sizeof HEADER] = {};
  ssize_t got = 0;
  do got = ::pread(fd, start, sizeof start, 0);
  while (got < 0 && errno == EINTR);
  ::close(fd);
  return got <= 0 || (static_cast<std::size_t>(got) == sizeof start && std::equal(start, start + sizeof start, HEADER));
}

// Verifies an open database and reads every row of its prefs table into `values`; `create` makes
// the table when it is missing.
template <class Values>
OpenResult VerifyAndRead(sqlite3* db, const std::string& path, bool create, Values& values) {
  std::vector<std::string> rows;
  int rc;
  if ((rc = Query(db, "PRAGMA integrity_check", &rows)) != SQLITE_OK) return Failure(db, rc);
  if (rows.empty() || rows.front() != "ok") {
    return {Outcome::Damaged,
            "integrity check failed: " + (rows.empty() ? std::string("no answer") : Log::Excerpt(rows.front()))};
  }

  bool exists = false;
  OpenResult shape = CheckTableShape(db, exists);
  if (shape.outcome != Outcome::Ok) return shape;
  if (!exists) {
    if (create && (rc = Query(db, CREATE_TABLE_SQL)) != SQLITE_OK) return Failure(db, rc);
    return {Outcome::Ok, {}};
  }

  Statement all(db, "SELECT key, kind, value FROM prefs");
  if (!all.Ok()) return Failure(db, all.PrepareCode());
  sqlite3_stmt* s = all.Get();
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    const std::string key = ColumnText(s, 0);
    const std::string kind = ColumnText(s, 1);
    const int type = sqlite3_column_type(s, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      const int64_t v = sqlite3_column_int64(s, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        values.insert_or_assign(key, static_cast<int>(v));
        continue;
      }
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      values.insert_or_assign(key, static_cast<float>(sqlite3_column_double(s, 2)));
      continue;
    } else if (kind == "string" && type == SQLITE_TEXT) {
      values.insert_or_assign(key, ColumnText(s, 2));
      continue;
    }
    Log::Warning("Prefs: ignoring key \"" + Log::Excerpt(key) + "\" in " + path + ": its value does not fit kind '" +
                 Log::Excerpt(kind) + "'");
  }
  if (rc != SQLITE_DONE) return Failure(db, rc);
  return {Outcome::Ok, {}};
}

// Whether the file is there but may not be written: no write permission (its mode bits say so
// even to the super-user) or a read-only medium.
bool IsReadOnlyFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// "file:" URI of a path with a query, for SQLite's URI file names.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char HEX[] = "0123456789abcdef";
      uri += '%';
      uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += HEX[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

bool IsNonEmptyFile(const std::string& path) {
  std::error_code ec;
  return fs::file_size(path, ec) > 0 && !ec;
}

// Reads every row of a file the store may not write, changing nothing in it. A file without a log
// beside it is read as it stands, so that SQLite creates no companion files either; one with its
// write-ahead log is read through the log. When SQLite cannot set up reading the log (a read-only
// medium without the log's index file), the file is read without it; `note` says so.
template <class Values>
OpenResult TryReadOnly(const std::string& path, Values& values, std::string& note, bool live) {
  if (!HasDatabaseHeader(path)) return {Outcome::Foreign, "file is not a database"};
  const bool hasLog = IsNonEmptyFile(path + "-wal") || IsNonEmptyFile(path + "-journal");
  // A file another process may write meanwhile is read through SQLite's locks, never as immutable.
  std::vector<const char*> queries = {"immutable=1"};
  if (hasLog || live) queries.insert(queries.begin(), "mode=ro");
  OpenResult result{Outcome::Unavailable, {}};
  for (const char* query : queries) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(db, 1);
      sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
      result = VerifyAndRead(db, path, false, values);
    } else {
      result = Failure(db, rc);
    }
    sqlite3_close_v2(db);
    if (result.outcome != Outcome::Unavailable) break;
    values.clear();
    note = "read without its write-ahead log, which could not be opened";
  }
  if (result.outcome != Outcome::Ok) note.clear();
  return result;
}

// Opens the file, sets it up for durable writes, verifies it and reads every row into `values`.
template <class Values>
OpenResult TryOpen(const std::string& path, sqlite3*& db, Values& values) {
  const fs::path file(path);
  if (file.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return {Outcome::Unavailable, "cannot create its folder: " + ec.message()};
  }
  // Checked before SQLite sees the file, which would otherwise reset a log file lying beside it.
  if (!HasDatabaseHeader(path)) return {Outcome::Foreign, "file is not a database"};
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Failure(db, rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
  if (sqlite3_db_readonly(db, "main") == 1) return {Outcome::ReadOnly, "the file is read-only"};

  std::vector<std::string> rows;
  if ((rc = Query(db, "PRAGMA journal_mode=WAL", &rows)) != SQLITE_OK) return Failure(db, rc);
  if (rows.empty() || Lower(rows.front()) != "wal") {
    Log::Warning("Prefs: " + path + " cannot use a write-ahead log; using journal mode " +
                 (rows.empty() ? std::string("(none)") : rows.front()));
  }
  if ((rc = Query(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return Failure(db, rc);
  return VerifyAndRead(db, path, true, values);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Moves the database and its companion files to the first free PATH.damaged-N; sets `aside`.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
  static constexpr const char* COMPANIONS[] = {"", "-wal", "-shm", "-journal"};
  for (int n = 1;; ++n) {
    const std::string base = path + ".damaged-" + std::to_string(n);
    bool taken = false;
    for (const char* suffix : COMPANIONS) taken = taken || Exists(base + suffix);
    if (taken) continue;
    for (const char* suffix : COMPANIONS) {
      const std::string from = path + suffix;
      if (!Exists(from)) continue;
      std::error_code ec;
      fs::rename(from, base + suffix, ec);
      if (ec) {
        error = "cannot move " + from + ": " + ec.message();
        return false;
      }
    }
    aside = base;
    return true;
  }
}

// The store the running game uses, kept in its context.
struct ProcessStore {
  Prefs* current = nullptr;  // declared first so it outlives `opened`
  std::unique_ptr<Prefs> opened;
};

ProcessStore& Process() { return Context::Current().Get<ProcessStore>(); }

}  // namespace

struct Prefs::Statements {
  Statement upsert, remove, removeAll, begin, commit, rollback;
};

Prefs::Prefs(std::string path) : path_(std::move(path)) {
  if (!path_.empty() && path_ != MEMORY) OpenFile();
}

Prefs::~Prefs() {
  if (IsPersistent() && (!pending_.empty() || pendingDeleteAll_)) {
    Log::Warning("Prefs: " + std::to_string(pending_.size()) + " unsaved change(s) to " + path_ +
                 " dropped on close");
  }
  CloseDatabase();
  if (lockFd_ >= 0) ::close(lockFd_);  // lets the next Mavrel have the store
  // A store may outlive the context it was current in; then there is nothing to forget.
  Context* context = Context::CurrentOrNull();
  ProcessStore* process = context ? context->Find<ProcessStore>() : nullptr;
  if (process && process->current == this) process->current = nullptr;
}

void Prefs::CloseDatabase() {
  statements_.reset();
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void Prefs::OpenReadOnly(const std::string& why, bool live) {
  std::string note;
  const OpenResult result = TryReadOnly(path_, values_, note, live);
  readOnly_ = true;
  if (result.outcome == Outcome::Ok) {
    Log::Warning("Prefs: the preferences file " + path_ + " " + why + ": its " + std::to_string(values_.size()) +
                 " value(s) are used" + (note.empty() ? "" : " (" + note + ")") +
                 ", but progress cannot be saved in this run; the file is left as it is");
    return;
  }
  values_.clear();
  Log::Error("Prefs: the preferences file " + path_ + " " + why + " and cannot be read (" + result.reason +
             "); it is left as it is, and progress starts empty and cannot be saved in this run");
}

bool Prefs::TakeLock(std::string& why) {
  const std::string lockPath = path_ + ".lock";
  // Never through a link, never waiting: whatever stands at that name only answers whether it is ours.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    why = "cannot be locked for this run (" + lockPath + ": " + std::strerror(errno) + ")";
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = "cannot be locked for this run (" + lockPath + " is not a regular file)";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      // The holder wrote its process number there.
      char text[24] = {};
      const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
      std::string holder = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
      holder.erase(std::remove_if(holder.begin(), holder.end(), [](char c) { return c < '0' || c > '9'; }),
                   holder.end());
      heldElsewhere_ = true;
      why = "is held by another Mavrel" + (holder.empty() ? std::string() : " (process " + holder + ")") +
            ", which saves the progress";
    } else {
      why = "cannot be locked for this run (" + lockPath + ": " + std::strerror(error) + ")";
    }
    ::close(fd);
    return false;
  }
  const std::string self = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, self.data(), self.size(), 0);
    (void)written;  // only a courtesy to the next start's message
  }
  lockFd_ = fd;
  return true;
}

bool Prefs::PrepareStatements(std::string& reason) {
  statements_ = std::make_unique<Statements>(Statements{
      Statement(db_, UPSERT_SQL), Statement(db_, "DELETE FROM prefs WHERE key = ?1"),
      Statement(db_, "DELETE FROM prefs"), Statement(db_, "BEGIN IMMEDIATE"),
      Statement(db_, "COMMIT"), Statement(db_, "ROLLBACK")});
  const Statements& st = *statements_;
  for (const Statement* statement : {&st.upsert, &st.remove, &st.removeAll, &st.begin, &st.commit, &st.rollback}) {
    if (!statement->Ok()) {
      reason = Failure(db_, statement->PrepareCode()).reason;
      CloseDatabase();
      return false;
    }
  }
  return true;
}

bool Prefs::CreateFile(std::string& reason) {
  // The lock is this store's, so no other Mavrel made the file meanwhile; what stands there is read
  // only to check it, and this run's values are written over it.
  std::map<std::string, Value, std::less<>> found;
  const OpenResult result = TryOpen(path_, db_, found);
  if (result.outcome == Outcome::Ok && PrepareStatements(reason)) {
    createAtSave_ = false;
    return true;
  }
  if (result.outcome != Outcome::Ok) reason = result.reason;
  CloseDatabase();
  return false;
}

void Prefs::OpenFile() {
  if (IsReadOnlyFile(path_)) {
    OpenReadOnly("is read-only");
    return;
  }
  if (std::string problem = PathProblem(path_); !problem.empty()) {
    // Not a store at all: never opened, moved or written.
    memoryFallback_ = true;
    Log::Error("Prefs: cannot open the preferences file " + path_ + " (" + problem +
               "); it is left as it is, keeping preferences in memory only for this run");
    return;
  }
  const fs::path file(path_);
  if (file.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
      memoryFallback_ = true;
      Log::Error("Prefs: cannot open the preferences file " + path_ + " (cannot create its folder: " + ec.message() +
                 "); keeping preferences in memory only for this run");
      return;
    }
  }
  // One writer per store: taken before the file is looked at, so that only the holder ever moves a
  // damaged file aside or makes a missing one.
  std::string why;
  if (!TakeLock(why)) {
    if (heldElsewhere_ && !Exists(file)) {
      readOnly_ = true;
      Log::Warning("Prefs: the preferences file " + path_ + " " + why +
                   "; it holds no progress yet, and progress cannot be saved in this run");
      return;
    }
    OpenReadOnly(why, heldElsewhere_);
    return;
  }
  if (!Exists(file)) {
    createAtSave_ = true;
    return;
  }
  OpenResult result = TryOpen(path_, db_, values_);
  if (result.outcome == Outcome::ReadOnly) {
    CloseDatabase();
    values_.clear();
    OpenReadOnly("is read-only");
    return;
  }
  if (result.outcome == Outcome::Damaged) {
    // Closing must not fold the log into the damaged file, so both are moved aside as found.
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDatabase();
    values_.clear();
    std::string aside, error;
    if (!MoveAside(path_, aside, error)) {
      memoryFallback_ = true;
      Log::Error("Prefs: the preferences file " + path_ + " is damaged (" + result.reason +
                 ") and could not be moved aside (" + error +
                 "); keeping preferences in memory only for this run");
      return;
    }
    Log::Error("Prefs: the preferences file " + path_ + " is damaged (" + result.reason +
               "); moved it aside to " + aside + " and starting with empty preferences");
    createAtSave_ = true;
    return;
  }
  if (result.outcome == Outcome::Ok && !PrepareStatements(result.reason)) result.outcome = Outcome::Unavailable;
  if (result.outcome != Outcome::Ok) {
    CloseDatabase();
    values_.clear();
    std::error_code ec;
    if (result.outcome != Outcome::Foreign && fs::is_regular_file(path_, ec)) {
      // The player's progress is still shown, though nothing can be saved.
      OpenReadOnly("cannot be written (" + result.reason + ")");
      return;
    }
    memoryFallback_ = true;
    Log::Error("Prefs: cannot open the preferences file " + path_ + " (" + result.reason +
               "); keeping preferences in memory only for this run");
  }
}

Prefs& Prefs::Open(const std::string& path) {
  ProcessStore& process = Process();
  process.opened.reset();  // closes the old file first, so the same path can be opened again
  process.opened = std::make_unique<Prefs>(path);
  process.current = process.opened.get();
  return *process.current;
}

Prefs& Prefs::Current() {
  ProcessStore& process = Process();
  if (process.current == nullptr) {
    if (!process.opened) {
      Log::Warning("Prefs: no preferences file was opened; keeping preferences in memory only for this run");
      process.opened = std::make_unique<Prefs>();
    }
    process.current = process.opened.get();
  }
  return *process.current;
}

void Prefs::SetCurrent(Prefs* prefs) {
  ProcessStore& process = Process();
  process.current = prefs != nullptr ? prefs : process.opened.get();
}

fs::path Prefs::DefaultPath() { return UserFiles::DataFolder() / "prefs.db"; }

std::string Prefs::PathProblem(const std::string& path) {
  if (path.empty() || path == MEMORY) return {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};  // a new file, made at the first save
    return path + " cannot be looked at (" + std::strerror(errno) + ")";
  }
  if (std::string problem = FileProblem(path, FileLimit::STORE, "a preference file"); !problem.empty())
    return path + " " + problem;
  if (!HasDatabaseHeader(path))
    return path + " is not a preference file (an SQLite database); name a new file or an existing preference file";
  return {};
}

const Prefs::Value* Prefs::Find(std::string_view key, std::size_t wantedKind) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  const std::size_t storedKind = it->second.index();
  if (storedKind != wantedKind) {
    std::string note = std::string(key) + '\n' + KIND_NAMES[storedKind] + '\n' + KIND_NAMES[wantedKind];
    if (warnedMismatches_.insert(std::move(note)).second) {
      Log::Warning("Prefs: key \"" + Log::Excerpt(key) + "\" holds a " + KIND_NAMES[storedKind] +
                   " but was read as a " + KIND_NAMES[wantedKind] + "; using the default");
    }
    return nullptr;
  }
  return &it->second;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
  const Value* v = Find(key, 0);
  return v != nullptr ? std::get<int>(*v) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
  const Value* v = Find(key, 1);
  return v != nullptr ? std::get<float>(*v) : fallback;
}

std::string Prefs::GetString(std::string_view key, const std::string& fallback) const {
  const Value* v = Find(key, 2);
  return v != nullptr ? std::get<std::string>(*v) : fallback;
}

void Prefs::SetInt(std::string_view key, int value, Commit commit) { Put(key, value, commit); }
void Prefs::SetFloat(std::string_view key, float value, Commit commit) { Put(key, value, commit); }
void Prefs::SetString(std::string_view key, std::string_view value, Commit commit) {
  Put(key, std::string(value), commit);
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::RememberBeforeChange(std::string_view key) {
  if (transactionDepth_ == 0 || valuesBefore_.find(key) != valuesBefore_.end()) return;
  const auto it = values_.find(key);
  valuesBefore_.emplace(std::string(key), it != values_.end() ? std::optional<Value>(it->second) : std::nullopt);
}

void Prefs::Put(std::string_view key, Value value, Commit commit) {
  RememberBeforeChange(key);
  ++changes_;
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (!IsPersistent()) return;
  pending_.emplace(key);
  if (commit == Commit::Now) Save();
}

void Prefs::DeleteKey(std::string_view key) {
  if (values_.find(key) == values_.end()) return;
  RememberBeforeChange(key);
  ++changes_;
  values_.erase(values_.find(key));
  if (!IsPersistent()) return;
  pending_.emplace(key);
  Save();
}

void Prefs::DeleteAll() {
  for (const auto& [key, value] : values_) RememberBeforeChange(key);
  values_.clear();
  ++changes_;
  if (!IsPersistent()) return;
  pending_.clear();
  pendingDeleteAll_ = true;
  Save();
}

bool Prefs::Save() {
  if (transactionDepth_ > 0) {
    saveWhenDone_ = true;
    return true;
  }
  return WritePending();
}

void Prefs::BeginTransaction() {
  if (transactionDepth_++ > 0) return;
  transactionFailed_ = false;
  saveWhenDone_ = false;
  valuesBefore_.clear();
  pendingBefore_ = pending_;
  pendingDeleteAllBefore_ = pendingDeleteAll_;
}

void Prefs::EndTransaction(bool failed) {
  transactionFailed_ = transactionFailed_ || failed;
  if (--transactionDepth_ > 0) return;
  if (transactionFailed_) {
    ++changes_;
    for (auto& [key, before] : valuesBefore_) {
      if (before) values_.insert_or_assign(key, std::move(*before));
      else values_.erase(key);
    }
    pending_ = std::move(pendingBefore_);
    pendingDeleteAll_ = pendingDeleteAllBefore_;
    Log::Error("Prefs: a change of " + std::to_string(valuesBefore_.size()) + " key(s) in " + path_ +
               " was undone: it stopped with an error before it was complete");
  } else if (saveWhenDone_) {
    WritePending();
  }
  valuesBefore_.clear();
  pendingBefore_.clear();
  transactionFailed_ = false;
  saveWhenDone_ = false;
}

Prefs::Transaction::Transaction(Prefs& prefs) : prefs_(prefs), exceptionsAtStart_(std::uncaught_exceptions()) {
  prefs_.BeginTransaction();
}

Prefs::Transaction::~Transaction() { prefs_.EndTransaction(std::uncaught_exceptions() > exceptionsAtStart_); }

bool Prefs::WritePending() {
  if (!IsPersistent() || (pending_.empty() && !pendingDeleteAll_)) return true;
  std::string reason;
  if (db_ == nullptr && !CreateFile(reason)) return SaveFailed(reason);
  const auto run = [&](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW && reason.empty()) reason = sqlite3_errmsg(db_);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (statementObserver_) statementObserver_();
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  };

  const Statements& st = *statements_;
  bool ok = run(st.begin.Get());
  if (ok && pendingDeleteAll_) ok = run(st.removeAll.Get());
  for (auto key = pending_.begin(); ok && key != pending_.end(); ++key) {
    const auto it = values_.find(*key);
    if (it == values_.end()) {
      sqlite3_stmt* s = st.remove.Get();
      BindText(s, 1, *key);
      ok = run(s);
      continue;
    }
    sqlite3_stmt* s = st.upsert.Get();
    BindText(s, 1, *key);
    sqlite3_bind_text(s, 2, KIND_NAMES[it->second.index()], -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&it->second)) {
      sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&it->second)) {
      sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
      BindText(s, 3, std::get<std::string>(it->second));
    }
    ok = run(s);
  }
  if (ok) ok = run(st.commit.Get());
  if (!ok) {
    if (sqlite3_get_autocommit(db_) == 0) run(st.rollback.Get());
    return SaveFailed(reason);
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  if (saveFailing_) {
    Log::Info("Prefs: the preferences file " + path_ + " is written again; the changes kept in memory are saved (after " +
              std::to_string(failedSaves_) + " failed attempt(s))");
    saveFailing_ = false;
    failedSaves_ = 0;
    ++changes_;  // what shows that progress is not saved may go
  }
  return true;
}

bool Prefs::SaveFailed(const std::string& reason) {
  ++failedSaves_;
  if (!saveFailing_) {
    Log::Error("Prefs: could not write to the preferences file " + path_ + " (" + reason +
               "); progress cannot be saved for now: the changes stay in memory and are tried again at each "
               "change and when the game closes");
    saveFailing_ = true;
    ++changes_;
  } else {
    Log::Debug("Prefs: still cannot write to " + path_ + " (" + reason + "); " + std::to_string(PendingChanges()) +
               " change(s) wait in memory");
  }
  return false;
}

}  // namespace mavrel::engine
