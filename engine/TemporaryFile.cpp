#include "engine/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mavrel::engine {

namespace {

// The permission bits a file made now gets (mkstemp makes its files for the owner alone): 0666 less
// the process's umask, read where the kernel says it, since asking umask() would change it for a
// moment for every thread; 022 when it does not say.
mode_t FileMode() {
  mode_t mask = 022;
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, "Umask:", 6) == 0) mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
    std::fclose(status);
  }
  return 0666 & ~mask & 0777;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, const std::string& stem, const std::string& suffix) {
  std::string pattern = (folder / ("." + stem + ".XXXXXX" + suffix)).string();
  fd_ = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  path_ = pattern;
  if (::fchmod(fd_, FileMode()) != 0) error_ = errno;
}

TemporaryFile::~TemporaryFile() {
  Close();
  if (!path_.empty() && !kept_) ::unlink(path_.c_str());
}

std::string TemporaryFile::Self() const {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  return fd_ >= 0 && ::access(self.c_str(), F_OK) == 0 ? self : path_.string();
}

int TemporaryFile::Close() {
  if (fd_ < 0) return 0;
  const int rc = ::close(fd_);
  fd_ = -1;
  return rc == 0 ? 0 : errno;
}

}  // namespace mavrel::engine
