// Files the game writes where the user asks: in the user's data folder unless told otherwise, written
// whole or not at all, and never inside the game's own assets.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mavrel::engine {

class Renderer;

class UserFiles {
 public:
  // The game's folder in the user's data folder: $XDG_DATA_HOME/mavrel when that is an absolute path,
  // else ~/.local/share/mavrel.
  static std::filesystem::path DataFolder();
  // The user's pictures folder, as `xdg-user-dir PICTURES` names it: $XDG_PICTURES_DIR when that is an
  // absolute path, else the XDG_PICTURES_DIR line of user-dirs.dirs in $XDG_CONFIG_HOME (~/.config when
  // that is not an absolute path), else ~/Pictures.
  static std::filesystem::path PicturesFolder();

  // The file a typed path names: a leading "~/" is the home folder, a relative path is taken inside
  // `base`; "." and ".." and the symbolic links of the folders that exist are resolved.
  static std::filesystem::path Resolve(std::string_view typed, const std::filesystem::path& base);

  // Why the game must not write the file at `resolved` (from Resolve); empty when it may. Refused are
  // an empty name, a folder, and any place inside the assets folder (Resources::Root()) or a folder
  // given to Protect, followed through their links, so that no shipped resource is ever written over.
  static std::string Refusal(const std::filesystem::path& resolved);
  // Why a file could not be written at `resolved` (from Resolve), checked before anything is made:
  // Refusal, or what stands there is not a regular file or may not be written, or its folder is
  // missing or may not be written in. Empty when it may be written.
  static std::string WriteProblem(const std::filesystem::path& resolved);
  // Never write inside `folder` either (the shipped assets, when the game runs on a copy of them).
  static void Protect(const std::filesystem::path& folder);

  struct Written {
    bool ok = false;
    std::filesystem::path path;  // the file, resolved
    std::string error;           // why nothing was written
    bool exists = false;         // nothing was written because the file exists and may not be replaced
  };
  // Writes `text` to the file `typed` names (see Resolve and Refusal), making missing folders. The text
  // goes to a new temporary file beside it, made under an unpredictable name by this call alone (never
  // through a link planted there), is flushed to the disk and renamed over the old file, so the file
  // is always either the old one or the new one, whole. With `replace` false an existing file is
  // left as it is (`exists`).
  static Written WriteText(std::string_view typed, const std::filesystem::path& base, std::string_view text,
                           bool replace = true);
  // Saves what `renderer` drew last as a new PNG file in `folder`, making the folder when it is missing:
  // "<stem>.png", or "<stem>-2.png", "<stem>-3.png", ... when that name is taken, so that no file is ever
  // replaced. The picture is written into a new temporary file beside it (made as WriteText makes
  // its own) and then linked into place whole. `stem` must be a plain file name (no folder).
  static Written WriteNewPicture(Renderer& renderer, const std::filesystem::path& folder, std::string_view stem);
};

}  // namespace mavrel::engine
