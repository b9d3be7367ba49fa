// The game's addresses as the level tool checks them: Settings/links.json there and a web address in it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/GameLinks.h"
#include "tools/levels/Content.h"

namespace mavrel::tools {

void CheckLinks(const std::string& dir, std::vector<Problem>& problems) {
  const std::string file = (std::filesystem::path(dir) / services::GameLinks::RESOURCE).lexically_normal().string();
  std::ifstream in(file);
  if (!in) {
    problems.push_back({file, 0, "is missing: the game's homepage is read from it"});
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  services::GameLinks::Load(text.str(), file);
  for (const std::string& p : services::GameLinks::Problems()) {
    const size_t cut = p.find(": ");
    problems.push_back({file, 0, cut == std::string::npos ? p : p.substr(cut + 2)});
  }
}

}  // namespace mavrel::tools
