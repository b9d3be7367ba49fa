// Keeps the store in the browser: the page's files live in memory, and the store's folder (/data,
// see pre.js) is copied to IndexedDB after every transaction the store commits, so a reload or a
// closed tab finds every completed event. SQLite calls the commit hook inside the commit; the copy
// is started right after it, once the commit is on the in-memory file.
#include <emscripten.h>
#include <sqlite3.h>

namespace {

int AfterCommit(void*) {
  EM_ASM({ setTimeout(function() { Module.mavrelStore.sync(); }, 0); });
  return 0;  // the commit goes ahead
}

int OnOpen(sqlite3* db, const char**, const struct sqlite3_api_routines*) {
  sqlite3_commit_hook(db, &AfterCommit, nullptr);
  return SQLITE_OK;
}

// Every connection the program opens gets the hook; made before main opens the store.
struct Register {
  Register() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&OnOpen)); }
} registered;

}  // namespace
