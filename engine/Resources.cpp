#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/ReadFile.h"

namespace fs = std::filesystem;

namespace mavrel::engine {
namespace {

struct ResourceState {
  std::string root = "assets";
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  std::vector<ResourceProblem> problems;
};

ResourceState& State() { return Context::Current().Get<ResourceState>(); }

void Refuse(std::string resource, std::string message) {
  ResourceProblem problem{std::move(resource), std::move(message)};
  std::vector<ResourceProblem>& problems = State().problems;
  if (std::find(problems.begin(), problems.end(), problem) != problems.end()) return;
  Log::Error(problem.ToString());
  problems.push_back(std::move(problem));
}

// What the files of a resource folder are, as a message names them, with the most bytes each may hold.
struct Kind {
  const char* folder;
  const char* name;
  std::uintmax_t limit;
};
constexpr Kind KINDS[] = {
    {"Levels", "a level", FileLimit::LEVEL},
    {"Shuffles", "a list of shuffles", FileLimit::SHUFFLES},
    {"Sequences", "a sequence", FileLimit::SEQUENCE},
    {"Survival", "the challenge list", FileLimit::CHALLENGE_LIST},
    {"Languages", "a language table", FileLimit::LANGUAGE_TABLE},
    {"Settings", "a settings file", FileLimit::SETTINGS},
    {"Audio", "an audio description", FileLimit::AUDIO_DESCRIPTION},
};
constexpr Kind OTHER_TEXT{"", "a text resource", FileLimit::OTHER_TEXT};
constexpr Kind PICTURE{"", "a picture", FileLimit::PICTURE};

const Kind& TextKind(std::string_view folder) {
  folder = folder.substr(0, folder.find('/'));
  for (const Kind& kind : KINDS)
    if (folder == kind.folder) return kind;
  return OTHER_TEXT;
}

// The resource's text, or nothing with the problem recorded.
std::optional<std::string> ReadResource(const fs::path& path, const std::string& resource, const Kind& kind) {
  std::string error;
  auto text = ReadRegularFile(path, kind.limit, &error, kind.name);
  if (!text) Refuse(resource, error);
  return text;
}

// Whether nothing at all stands at `path` (not even a dangling link): the name is simply not used.
bool Absent(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

// Every entry of `dir`, sorted by name; a folder that cannot be listed is a problem of `folder`.
std::vector<fs::directory_entry> Entries(const fs::path& dir, std::string_view folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code ec;
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  if (ec) Refuse(std::string(folder), "cannot be listed (" + ec.message() + ")");
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  return entries;
}

// Whether the entry is a folder, its link followed; false for anything that cannot be looked at.
bool IsFolder(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_directory(ec) && !ec;
}

// Reads width and height from an SVG's root element (width/height, else viewBox); 100 x 100 when absent.
Vec2 SvgSize(const std::string& text) {
  auto attr = [&](const char* name) -> std::optional<std::string> {
    size_t svg = text.find("<svg");
    if (svg == std::string::npos) return std::nullopt;
    size_t end = text.find('>', svg);
    std::string head = text.substr(svg, end - svg);
    std::string key = std::string(" ") + name + "=\"";
    size_t at = head.find(key);
    if (at == std::string::npos) return std::nullopt;
    at += key.size();
    return head.substr(at, head.find('"', at) - at);
  };
  try {
    auto w = attr("width"), h = attr("height");
    if (w && h) return {std::stof(*w), std::stof(*h)};
    if (auto vb = attr("viewBox")) {
      std::istringstream in(*vb);
      float x, y, vw, vh;
      if (in >> x >> y >> vw >> vh) return {vw, vh};
    }
  } catch (const std::exception&) {
  }
  return {100, 100};
}

// Width and height from a PNG's header.
Vec2 PngSize(const std::string& data) {
  if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {100, 100};
  auto be32 = [&](size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(data[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 3]));
  };
  return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

}  // namespace

void Resources::SetRoot(std::string root) {
  State().root = std::move(root);
  ClearCache();
}

const std::string& Resources::Root() { return State().root; }

std::vector<TextResource> Resources::LoadAllText(std::string_view folder) { return LoadAllText(folder, ".txt"); }

std::vector<TextResource> Resources::LoadAllText(std::string_view folder, std::string_view extension) {
  std::vector<TextResource> out;
  fs::path dir = fs::path(State().root) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Log::Warning("Resource folder not found: " + dir.string());
    return out;
  }
  const Kind& kind = TextKind(folder);
  for (const fs::directory_entry& entry : Entries(dir, folder)) {
    const fs::path& p = entry.path();
    std::string ext = p.extension().string();
    // Text resources may also be written without an extension (a folder without one is not one);
    // other kinds need theirs.
    bool wanted = extension == ".txt" ? (ext == ".txt" || (ext.empty() && !IsFolder(entry))) : ext == extension;
    if (!wanted) continue;
    if (auto text = ReadResource(p, std::string(folder) + "/" + p.filename().string(), kind))
      out.push_back({p.stem().string(), std::move(*text)});
  }
  std::sort(out.begin(), out.end(), [](const TextResource& a, const TextResource& b) { return a.name < b.name; });
  return out;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  fs::path base = fs::path(State().root) / path;
  const std::string_view folder = path.substr(0, path.find('/'));
  for (const char* ext : {".txt", ""}) {
    fs::path p = base;
    p += ext;
    if (Absent(p)) continue;
    return ReadResource(p, std::string(path) + ext, TextKind(folder));
  }
  return std::nullopt;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
  ResourceState& s = State();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  fs::path base = fs::path(s.root) / path;
  for (const char* ext : {".svg", ".png"}) {
    fs::path p = base;
    p += ext;
    if (Absent(p)) continue;
    auto data = ReadResource(p, std::string(path) + ext, PICTURE);
    if (!data) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(path);
    sprite->file = p.string();
    sprite->vector = std::string_view(ext) == ".svg";
    sprite->size = sprite->vector ? SvgSize(*data) : PngSize(*data);
    s.sprites.emplace(std::string(path), sprite);
    return sprite;
  }
  Refuse(std::string(path), "no such picture (" + base.string() + ".svg or .png)");
  return nullptr;
}

std::vector<std::shared_ptr<const Sprite>> Resources::LoadAllSprites(std::string_view folder) {
  std::vector<std::string> names;
  fs::path dir = fs::path(State().root) / folder;
  std::error_code ec;
  if (fs::is_directory(dir, ec))
    for (const fs::directory_entry& entry : Entries(dir, folder)) {
      // Anything named as a picture is loaded, so that one that cannot be read is said.
      std::string ext = entry.path().extension().string();
      if (ext == ".svg" || ext == ".png") names.push_back(entry.path().stem().string());
    }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::shared_ptr<const Sprite>> out;
  for (auto& n : names)
    if (auto sp = LoadSprite(std::string(folder) + "/" + n)) out.push_back(sp);
  return out;
}

void Resources::ClearCache() { State().sprites.clear(); }

std::uintmax_t Resources::TextLimit(std::string_view folder) { return TextKind(folder).limit; }

const std::vector<ResourceProblem>& Resources::Problems() { return State().problems; }

void Resources::ClearProblems() { State().problems.clear(); }

}  // namespace mavrel::engine
