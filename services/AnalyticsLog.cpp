#include "services/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace mavrel::services {

namespace fs = std::filesystem;

namespace {
// A folder or file the player marked read-only (no write bit for anyone) is left alone, as the
// preference store leaves a read-only file alone, even for a user the system would let write.
bool MarkedReadOnly(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}
}  // namespace

AnalyticsLog::AnalyticsLog(fs::path file, size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), thread_([this] { Run(); }) {}

AnalyticsLog::~AnalyticsLog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AnalyticsLog::Write(std::string line) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= QUEUE_LINES) {
      ++dropped_;
      if (problem_.empty()) problem_ = "more than " + std::to_string(QUEUE_LINES) + " events waited for the disk";
      return;
    }
    queue_.push_back(std::move(line));
  }
  wake_.notify_one();
}

void AnalyticsLog::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<std::string> AnalyticsLog::TakeProblem() {
  std::lock_guard lock(mutex_);
  if (problem_.empty() || problemTaken_) return std::nullopt;
  problemTaken_ = true;
  return problem_;
}

void AnalyticsLog::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and all written
    std::string line = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    std::string problem;
    const bool written = Append(line, problem);
    lock.lock();
    busy_ = false;
    if (!written && problem_.empty()) problem_ = problem;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

bool AnalyticsLog::Append(const std::string& line, std::string& problem) {
  std::error_code ec;
  const fs::path folder = file_.parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    problem = "cannot make the folder " + folder.string() + ": " + ec.message();
    return false;
  }
  if (MarkedReadOnly(folder) || MarkedReadOnly(file_)) {
    problem = "cannot write to " + file_.string() + ": it is marked read-only";
    return false;
  }
  fs::path older = file_;
  older += ".1";
  const std::string text = line + "\n";
  // Another game may write the same log: every writer takes the file's lock and reads its size under
  // it, so the cap holds for all of them together. The name is checked to be the locked file still,
  // since the other may have moved it aside meanwhile; then the new one is opened.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                          0644);
    if (fd < 0) {
      problem = "cannot open " + file_.string() + ": " + std::strerror(errno);
      return false;
    }
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &opened) != 0) {
      problem = "cannot lock " + file_.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (::stat(file_.c_str(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
      ::close(fd);
      continue;
    }
    const auto size = static_cast<std::uintmax_t>(opened.st_size);
    if (S_ISREG(opened.st_mode) && size > 0 && size + text.size() > maxBytes_) {
      const bool moved = ::rename(file_.c_str(), older.c_str()) == 0;
      const int error = errno;
      ::close(fd);
      if (!moved) {
        problem = "cannot move " + file_.string() + " aside: " + std::strerror(error);
        return false;
      }
      continue;
    }
    // One write of the whole line, appended where the file ends now.
    const ssize_t written = ::write(fd, text.data(), text.size());
    const int error = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(text.size())) {
      problem = "cannot write to " + file_.string() + ": " + std::strerror(written < 0 ? error : ENOSPC);
      return false;
    }
    return true;
  }
  problem = "cannot write to " + file_.string() + ": another writer keeps moving it aside";
  return false;
}

}  // namespace mavrel::services
