#include "engine/UserFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Context.h"
#include "engine/ReadFile.h"
#include "engine/TemporaryFile.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace mavrel::engine {
namespace fs = std::filesystem;

namespace {

fs::path Home() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return {};
}

// `path` with its existing part's links and its dots resolved; unchanged when that fails.
fs::path Canonical(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path.lexically_normal() : out;
}

bool Inside(const fs::path& path, const fs::path& folder) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // A trailing separator of the folder shows as an empty last part.
  return f == folder.end() || (std::next(f) == folder.end() && f->empty());
}

std::string Reason(int error) { return std::strerror(error); }

// Folders besides the assets root that nothing is written into.
struct Protected {
  std::vector<fs::path> folders;
};

}  // namespace

fs::path UserFiles::DataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return fs::path(xdg) / "mavrel";
  fs::path home = Home();
  return (home.empty() ? fs::path(".local") : home / ".local") / "share" / "mavrel";
}

namespace {

// The folder a user-dirs.dirs value names: "$HOME/Bilder" or an absolute path, quotes removed; empty
// for anything else.
fs::path UserDirValue(std::string value, const fs::path& home) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return {};
  value = value.substr(1, value.size() - 2);
  if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) return home.empty() ? fs::path() : home / value.substr(std::min<size_t>(6, value.size()));
  if (!value.empty() && value.front() == '/') return value;
  return {};
}

}  // namespace

fs::path UserFiles::PicturesFolder() {
  const char* xdg = std::getenv("XDG_PICTURES_DIR");
  if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) return xdg;
  const fs::path home = Home();
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path configHome =
      config != nullptr && *config != '\0' && fs::path(config).is_absolute() ? fs::path(config) : home / ".config";
  // Read only when it is a regular file of a sensible size: a FIFO there must not stop the game.
  std::istringstream dirs(ReadRegularFile(configHome / "user-dirs.dirs", FileLimit::USER_DIRS).value_or(""));
  std::string line;
  while (std::getline(dirs, line)) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, 17, "XDG_PICTURES_DIR=") != 0) continue;
    fs::path folder = UserDirValue(line.substr(at + 17), home);
    if (!folder.empty()) return folder.lexically_normal();
  }
  return (home.empty() ? fs::path(".") : home) / "Pictures";
}

fs::path UserFiles::Resolve(std::string_view typed, const fs::path& base) {
  std::string text(typed);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(text.begin());
  if (text.empty()) return {};
  fs::path path;
  if (text == "~" || text.rfind("~/", 0) == 0) path = Home() / text.substr(text.size() > 1 ? 2 : 1);
  else path = text;
  if (path.is_relative()) path = base / path;
  // A name ending in a separator names a folder: kept so that Refusal can say so.
  const bool folder = text.back() == '/';
  fs::path resolved = Canonical(path);
  return folder ? resolved / "" : resolved;
}

std::string UserFiles::Refusal(const fs::path& resolved) {
  if (resolved.empty()) return "no file is named";
  if (!resolved.has_filename()) return resolved.string() + " names a folder, not a file";
  std::error_code ec;
  if (fs::is_directory(resolved, ec)) return resolved.string() + " is a folder, not a file";
  std::vector<fs::path> folders = Context::Current().Get<Protected>().folders;
  if (!Resources::Root().empty()) folders.insert(folders.begin(), Resources::Root());
  for (const fs::path& folder : folders) {
    const fs::path assets = Canonical(folder);
    if (Inside(resolved, assets))
      return resolved.string() + " is inside the game's assets folder " + assets.string() +
             "; the game never writes there (choose a file outside it)";
  }
  return {};
}

std::string UserFiles::WriteProblem(const fs::path& resolved) {
  if (std::string refusal = Refusal(resolved); !refusal.empty()) return refusal;
  struct stat st {};
  if (::stat(resolved.c_str(), &st) == 0) {
    if (std::string kind = FileProblem(resolved, UINTMAX_MAX); !kind.empty()) return resolved.string() + " " + kind;
    if (::access(resolved.c_str(), W_OK) != 0) return "cannot write " + resolved.string() + ": " + Reason(errno);
    return {};
  }
  const fs::path folder = resolved.parent_path();
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return "cannot write " + resolved.string() + ": there is no folder " + folder.string();
  if (::access(folder.c_str(), W_OK) != 0) return "cannot write in " + folder.string() + ": " + Reason(errno);
  return {};
}

void UserFiles::Protect(const fs::path& folder) {
  if (!folder.empty()) Context::Current().Get<Protected>().folders.push_back(folder);
}

UserFiles::Written UserFiles::WriteText(std::string_view typed, const fs::path& base, std::string_view text,
                                        bool replace) {
  Written out;
  out.path = Resolve(typed, base);
  out.error = Refusal(out.path);
  if (!out.error.empty()) return out;
  std::error_code ec;
  fs::create_directories(out.path.parent_path(), ec);
  if (ec) {
    out.error = "cannot make the folder " + out.path.parent_path().string() + ": " + ec.message();
    return out;
  }
  TemporaryFile temporary(out.path.parent_path(), out.path.filename().string(), ".writing");
  if (!temporary.Ok()) {
    out.error = "cannot write in " + out.path.parent_path().string() + ": " + Reason(temporary.Error());
    return out;
  }
  std::size_t done = 0;
  int failure = 0;
  while (done < text.size()) {
    ssize_t n = ::write(temporary.Fd(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (failure == 0 && ::fsync(temporary.Fd()) != 0) failure = errno;
  if (const int closed = temporary.Close(); closed != 0 && failure == 0) failure = closed;
  if (failure != 0) {
    out.error = "cannot write " + out.path.string() + ": " + Reason(failure);
    return out;
  }
  // Renamed over the old file, or linked in beside it when none may be replaced (a link fails on a
  // name that is taken, even one taken a moment ago).
  if (replace) {
    if (::rename(temporary.Path().c_str(), out.path.c_str()) != 0) failure = errno;
    else temporary.Keep();
  } else if (::link(temporary.Path().c_str(), out.path.c_str()) != 0) {
    failure = errno;
  }
  if (failure == EEXIST) {
    out.exists = true;
    out.error = out.path.string() + " exists already";
    return out;
  }
  if (failure != 0) {
    out.error = "cannot write " + out.path.string() + ": " + Reason(failure);
    return out;
  }
  out.ok = true;
  return out;
}

UserFiles::Written UserFiles::WriteNewPicture(Renderer& renderer, const fs::path& folder, std::string_view stem) {
  Written out;
  const std::string name(stem);
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    out.error = "\"" + name + "\" is not a plain file name";
    return out;
  }
  const fs::path place = Canonical(folder);
  out.error = Refusal(place / (name + ".png"));
  if (!out.error.empty()) return out;
  std::error_code ec;
  fs::create_directories(place, ec);
  if (ec) {
    out.error = "cannot make the folder " + place.string() + ": " + ec.message();
    return out;
  }
  TemporaryFile temporary(place, name, ".saving.png");
  // The picture goes into the file made for it, reached through its descriptor.
  if (!temporary.Ok() || !renderer.SaveScreenshot(temporary.Self())) {
    out.error = "cannot write the picture in " + place.string() +
                (temporary.Ok() ? std::string() : ": " + Reason(temporary.Error()));
    return out;
  }
  temporary.Close();
  // A hard link never replaces a file: a name taken meanwhile fails with EEXIST and the next is tried.
  constexpr int MAX_NAMES = 10000;
  for (int n = 1; n <= MAX_NAMES; ++n) {
    const fs::path candidate = place / (n == 1 ? name + ".png" : name + "-" + std::to_string(n) + ".png");
    if (::link(temporary.Path().c_str(), candidate.c_str()) == 0) {
      out.ok = true;
      out.path = candidate;
      out.error.clear();
      return out;
    }
    if (errno != EEXIST) {
      out.error = "cannot write " + candidate.string() + ": " + Reason(errno);
      return out;
    }
  }
  out.error = "every name from " + name + ".png to " + name + "-" + std::to_string(MAX_NAMES) + ".png is taken in " +
              place.string();
  return out;
}

}  // namespace mavrel::engine
