// The analytics event log: JSON lines appended to a file by a writer thread of its own, so that no
// frame ever waits for the disk.
//
// The main thread hands over finished lines (Write never blocks on the file); the writer appends
// each with its newline in one write. When the file would pass `maxBytes`, it becomes
// "<file>.1" (replacing the older one) and a new file starts, so the log never holds more than
// twice the cap, also when several games write it at once (each appends under the file's lock,
// reading its size there). A folder or file that cannot be written (missing rights, no write bits, a full
// disk) loses the lines and is reported once, on the main thread (TakeProblem); play goes on.
// At most QUEUE_LINES lines wait; more are dropped and counted with the problem.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace mavrel::services {

class AnalyticsLog {
 public:
  static constexpr size_t DEFAULT_MAX_BYTES = 1 << 20;
  static constexpr size_t QUEUE_LINES = 1024;

  AnalyticsLog(std::filesystem::path file, size_t maxBytes = DEFAULT_MAX_BYTES);
  // Writes what is queued, then stops the writer.
  ~AnalyticsLog();
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  // Queues one line (without its newline).
  void Write(std::string line);
  // Waits until every line queued so far has been written or given up (tests, and on quit).
  void Flush();
  // The first problem the writer met, once: its text; nothing after that or while all is well.
  std::optional<std::string> TakeProblem();

  const std::filesystem::path& File() const { return file_; }

 private:
  void Run();
  // Appends one line to the file, rotating first when it would pass the cap; false on failure.
  bool Append(const std::string& line, std::string& problem);

  const std::filesystem::path file_;
  const size_t maxBytes_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::string> queue_;
  bool stopping_ = false;
  bool busy_ = false;
  size_t dropped_ = 0;
  std::string problem_;
  bool problemTaken_ = false;
  std::thread thread_;
};

}  // namespace mavrel::services
