// A page starts no programs: posix_spawnp, which the desktop's device services and user folders
// call (xdg-open, xdg-user-dir), fails with ENOSYS here, and callers take their usual fallback.
// The browser's device services open links themselves (WebBackend.cpp).
#include <errno.h>
#include <spawn.h>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
