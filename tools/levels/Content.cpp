#include "tools/levels/Content.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/Context.h"
#include "engine/Resources.h"
#include "model/ContentCheck.h"
#include "model/LevelDefinition.h"
#include "model/LevelLoader.h"
#include "model/ResourceFormatError.h"
#include "model/SequenceLoader.h"
#include "model/TextFields.h"

namespace mavrel::tools {

namespace fs = std::filesystem;

std::string Problem::ToString() const {
  return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

std::string ResourceFile(const std::string& dir, const std::string& resource) {
  fs::path base = fs::path(dir) / resource;
  for (const char* ext : {".txt", ""}) {
    fs::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (fs::symlink_status(candidate, ec).type() != fs::file_type::not_found) return candidate.string();
  }
  return base.string();
}

std::vector<Problem> LoadContent(const std::string& dir) {
  model::LevelLoader::Reset();
  model::SequenceLoader::Reset();
  engine::Resources::ClearProblems();
  model::LevelLoader::LoadFromFolder(dir);
  model::SequenceLoader::LoadFromFolder(dir);
  std::vector<Problem> problems;
  const std::vector<model::LoadProblem> content = model::CheckShippedContent();
  for (const auto* list : {&model::LevelLoader::Problems(), &model::SequenceLoader::Problems(), &content}) {
    for (const model::LoadProblem& p : *list) problems.push_back({ResourceFile(dir, p.resource), p.line, p.message});
  }
  return problems;
}

std::vector<ShuffleFile> ReadShuffleFiles(const std::string& dir) {
  std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(dir);
  std::vector<engine::TextResource> resources = engine::Resources::LoadAllText("Shuffles");
  engine::Resources::SetRoot(previous);

  std::set<std::string> refused;
  for (const model::LoadProblem& p : model::LevelLoader::Problems()) refused.insert(p.resource);

  std::vector<ShuffleFile> files;
  for (const engine::TextResource& resource : resources) {
    ShuffleFile file;
    file.resource = "Shuffles/" + resource.name;
    try {
      file.number = model::LevelLoader::GetSetupFromShuffleName(resource.name);
    } catch (const model::ResourceFormatError&) {
      continue;  // the loader has said so already
    }
    file.registered = !refused.count(file.resource) && model::LevelLoader::shuffles().count(file.number);
    if (!file.registered) continue;
    std::vector<std::string_view> lines = model::text::Split(resource.text, '\n');
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string_view line = model::text::Trim(lines[i]);
      if (line.empty()) continue;
      try {
        file.lines.push_back({static_cast<int>(i + 1), model::LevelDefinition::ExtractTypeNumbers(line)});
      } catch (const model::ResourceFormatError&) {
        // A registered file has no such line; nothing to add to what the loader found.
      }
    }
    files.push_back(std::move(file));
  }
  return files;
}

void ParallelFor(std::size_t count, int jobs, const std::function<void(std::size_t)>& work) {
  std::size_t threads = jobs > 0 ? static_cast<std::size_t>(jobs) : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min(threads, count);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  // The workers read the catalogues the calling thread loaded, so they run in its context (they
  // only read it; every write stays on the calling thread).
  engine::Context& context = engine::Context::Current();
  for (std::size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      engine::ContextScope scope(context);
      for (std::size_t i = next++; i < count; i = next++) work(i);
    });
  }
  for (std::thread& thread : pool) thread.join();
}

}  // namespace mavrel::tools
