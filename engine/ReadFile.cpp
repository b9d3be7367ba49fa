#include "engine/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mavrel::engine {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Why `path` could not be looked at or opened, from the error of stat or open.
std::string OpenFailure(const std::filesystem::path& path, int error) {
  struct stat link {};
  if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    return "is a symbolic link to a missing file";
  if (error == ENOENT) return "is missing";
  if (error == ELOOP) return "is a loop of symbolic links";
  return std::string("cannot be read (") + std::strerror(error) + ")";
}

std::string TooLarge(std::uintmax_t size, std::uintmax_t limit, std::string_view what) {
  return "holds " + SizeText(size) + ", more than the " + SizeText(limit) + " " + std::string(what) + " may hold";
}

// The problem of a file with this status, or empty.
std::string StatusProblem(const struct stat& st, std::uintmax_t limit, std::string_view what) {
  if (!S_ISREG(st.st_mode)) return "is " + KindOf(st.st_mode) + ", not a regular file";
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return TooLarge(static_cast<std::uintmax_t>(st.st_size), limit, what);
  return {};
}

}  // namespace

std::string SizeText(std::uintmax_t bytes) {
  if (bytes >= FileLimit::MiB && bytes % FileLimit::MiB == 0) return std::to_string(bytes / FileLimit::MiB) + " MiB";
  if (bytes >= FileLimit::KiB && bytes % FileLimit::KiB == 0) return std::to_string(bytes / FileLimit::KiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string FileProblem(const std::filesystem::path& path, std::uintmax_t limit, std::string_view what) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return OpenFailure(path, errno);
  return StatusProblem(st, limit, what);
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, std::string* error,
                                           std::string_view what) {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Looked at before it is opened, so that no FIFO or device is ever opened; checked again through
  // the descriptor, in case the name was given to something else in between.
  if (std::string problem = FileProblem(path, limit, what); !problem.empty()) return fail(problem);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return fail(OpenFailure(path, errno));
  struct stat st {};
  std::string problem = ::fstat(fd, &st) != 0 ? OpenFailure(path, errno) : StatusProblem(st, limit, what);
  std::string text;
  if (problem.empty()) {
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // What the file grew by since it was looked at is read through a small buffer and appended, so
    // that the usual read (the size it had) neither clears nor keeps room it does not need.
    char more[4096];
    for (;;) {
      const bool beyond = done == text.size();
      // One byte more than the limit tells a file that grew past it since.
      if (beyond && done > limit) break;
      const ssize_t n = beyond ? ::read(fd, more, sizeof more) : ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = std::string("cannot be read (") + std::strerror(errno) + ")";
        break;
      }
      if (n == 0) break;
      if (beyond) text.append(more, static_cast<std::size_t>(n));
      done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    if (problem.empty() && done > limit) problem = TooLarge(done, limit, what);
  }
  ::close(fd);
  if (!problem.empty()) return fail(problem);
  return text;
}

}  // namespace mavrel::engine
