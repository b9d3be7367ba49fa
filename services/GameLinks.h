// The game's addresses on the web, from the assets' Settings/links.json: its homepage, which the
// rating prompt opens and the shared text carries (the build's metainfo and package take the same
// address from this file).
//
// File format: {"homepage": "https://mavrel.example.org"}: a web address (http or https) with a host,
// without spaces, quotes, backslashes or control characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavrel::services {

class GameLinks {
 public:
  static constexpr const char* RESOURCE = "Settings/links.json";

  // Reads the file from the resources (once per game; again after Load).
  static void EnsureLoaded();
  // Reads `text` as the file `resource` (tests, the level tool).
  static void Load(std::string_view text, std::string_view resource = RESOURCE);
  // The homepage, or "" when the file was missing or refused.
  static const std::string& Homepage();
  // What was wrong with the file, each naming it.
  static const std::vector<std::string>& Problems();
  // Why `address` is not a web address the game may open; empty when it is.
  static std::string AddressProblem(std::string_view address);
};

}  // namespace mavrel::services
