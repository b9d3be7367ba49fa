// A new file made for what is about to be written, beside where it is to go: its name is chosen at
// random when it is made (mkstemp), and it is made by this call alone (O_EXCL), so that no link
// planted at a name the game would use can turn the writing elsewhere. Once written it is moved
// (rename) or linked into place; unless kept, it is removed when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace mavrel::engine {

class TemporaryFile {
 public:
  // ".<stem>.XXXXXX<suffix>" in `folder`, with the permissions the user's umask gives new files.
  TemporaryFile(const std::filesystem::path& folder, const std::string& stem, const std::string& suffix);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool Ok() const { return fd_ >= 0 && error_ == 0; }
  int Error() const { return error_; }  // errno of the making
  int Fd() const { return fd_; }
  const std::filesystem::path& Path() const { return path_; }
  // A name that opens this very file, whatever its own name comes to stand for meanwhile
  // (/proc/self/fd/N; the path where /proc is missing).
  std::string Self() const;
  // Closes the descriptor; the errno of closing, or 0.
  int Close();
  // The file was moved into place: its name is no longer this object's to remove.
  void Keep() { kept_ = true; }

 private:
  int fd_ = -1;
  int error_ = 0;
  std::filesystem::path path_;
  bool kept_ = false;
};

}  // namespace mavrel::engine
