#include "engine/audio/AudioCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/ReadFile.h"
#include "engine/TemporaryFile.h"

namespace mavrel::engine {
namespace fs = std::filesystem;
namespace {

constexpr char MAGIC[8] = {'M', 'A', 'V', 'S', 'N', 'D', '0', '1'};  // the layout below, version 1
constexpr const char* PREFIX = "sounds-";
constexpr const char* SUFFIX = ".bin";
constexpr uint64_t MAX_SAMPLES = uint64_t{1} << 31;  // a bound no real clip comes near

struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Add(const std::string& s) {
    const uint64_t n = s.size();
    Add(&n, sizeof n);
    Add(s.data(), s.size());
  }
};

fs::path FileFor(const fs::path& folder, const std::string& key) { return folder / (PREFIX + key + SUFFIX); }

template <class T>
bool Read(std::istream& in, T& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T>
void Write(std::ostream& out, const T& value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

fs::path DefaultAudioCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "mavrel";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".cache" / "mavrel";
  return {};
}

std::string AudioCacheKey(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  if (ec || files.empty()) return {};
  std::sort(files.begin(), files.end());
  Hash hash;
  hash.Add(std::string(MAGIC, sizeof MAGIC));
  for (const fs::path& f : files) {
    std::optional<std::string> text = ReadRegularFile(f, FileLimit::AUDIO_DESCRIPTION);
    if (!text) return {};
    hash.Add(f.filename().string());
    hash.Add(*text);
  }
  // The program that makes the sounds: another build may make them differently.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const uint64_t size = fs::file_size(self, ec);
    const auto time = fs::last_write_time(self, ec).time_since_epoch().count();
    if (!ec) {
      hash.Add(&size, sizeof size);
      hash.Add(&time, sizeof time);
    }
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.h));
  return text;
}

bool ReadAudioCache(const fs::path& folder, const std::string& key, std::vector<std::unique_ptr<AudioClip>>& clips) {
  if (folder.empty() || key.empty()) return false;
  // Only a regular file of a size the sounds may have is read (never a FIFO planted there).
  if (!FileProblem(FileFor(folder, key), FileLimit::AUDIO_CACHE).empty()) return false;
  std::ifstream in(FileFor(folder, key), std::ios::binary);
  if (!in) return false;
  char magic[sizeof MAGIC];
  uint32_t count = 0;
  if (!in.read(magic, sizeof magic) || std::memcmp(magic, MAGIC, sizeof MAGIC) != 0 || !Read(in, count) ||
      count != clips.size()) {
    return false;
  }
  std::vector<std::vector<int16_t>> samples(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t nameLength = 0;
    uint8_t loop = 0;
    uint64_t length = 0;
    if (!Read(in, nameLength) || nameLength != clips[i]->name.size()) return false;
    std::string name(nameLength, '\0');
    if (!in.read(name.data(), nameLength) || name != clips[i]->name || !Read(in, loop) ||
        (loop != 0) != clips[i]->loop || !Read(in, length) || length > MAX_SAMPLES) {
      return false;
    }
    samples[i].resize(length);
    if (!in.read(reinterpret_cast<char*>(samples[i].data()), static_cast<std::streamsize>(length * sizeof(int16_t))))
      return false;
  }
  if (in.peek() != std::char_traits<char>::eof()) return false;  // more than the clips: not this cache
  for (uint32_t i = 0; i < count; ++i) clips[i]->samples = std::move(samples[i]);
  return true;
}

bool WriteAudioCache(const fs::path& folder, const std::string& key,
                     const std::vector<std::unique_ptr<AudioClip>>& clips, std::string& error) {
  if (folder.empty() || key.empty()) {
    error = "no cache folder";
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "could not make " + folder.string() + ": " + ec.message();
    return false;
  }
  const fs::path target = FileFor(folder, key);
  TemporaryFile temporary(folder, target.filename().string(), ".part");
  if (!temporary.Ok()) {
    error = "could not write in " + folder.string() + ": " + std::strerror(temporary.Error());
    return false;
  }
  {
    std::ofstream out(temporary.Self(), std::ios::binary | std::ios::trunc);
    out.write(MAGIC, sizeof MAGIC);
    Write(out, static_cast<uint32_t>(clips.size()));
    for (const auto& clip : clips) {
      Write(out, static_cast<uint32_t>(clip->name.size()));
      out.write(clip->name.data(), static_cast<std::streamsize>(clip->name.size()));
      Write(out, static_cast<uint8_t>(clip->loop ? 1 : 0));
      Write(out, static_cast<uint64_t>(clip->samples.size()));
      out.write(reinterpret_cast<const char*>(clip->samples.data()),
                static_cast<std::streamsize>(clip->samples.size() * sizeof(int16_t)));
    }
    out.close();
    if (!out) {
      error = "could not write " + temporary.Path().string();
      return false;
    }
  }
  temporary.Close();
  fs::rename(temporary.Path(), target, ec);
  if (ec) {
    error = "could not put " + target.string() + " in place: " + ec.message();
    return false;
  }
  temporary.Keep();
  // Caches of other projects or builds are of no more use.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(PREFIX, 0) == 0 && name.size() > std::strlen(SUFFIX) &&
        name.compare(name.size() - std::strlen(SUFFIX), std::string::npos, SUFFIX) == 0 && it->path() != target) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
  return true;
}

}  // namespace mavrel::engine
