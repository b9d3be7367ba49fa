// Reading a whole file that the game did not write itself, bounded: only a regular file is read
// (never a FIFO, which would wait for a writer for ever, nor a device, which may never end), and
// only up to a limit that fits its kind. Every limit is listed here and in the README.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {

// The most bytes each kind of file may hold. A file past its limit is refused, naming it and the limit.
namespace FileLimit {
inline constexpr std::uintmax_t KiB = 1024, MiB = 1024 * KiB;
inline constexpr std::uintmax_t LEVEL = 4 * KiB;             // Levels/level-N: a few hundred bytes
inline constexpr std::uintmax_t SHUFFLES = 256 * KiB;        // Shuffles/level-N-D: up to a thousand lines
inline constexpr std::uintmax_t SEQUENCE = 4 * KiB;          // Sequences/sequence-N: one line
inline constexpr std::uintmax_t CHALLENGE_LIST = 64 * KiB;   // Survival/: level names between commas
inline constexpr std::uintmax_t LANGUAGE_TABLE = 256 * KiB;  // Languages/CODE.json: a few kilobytes
inline constexpr std::uintmax_t SETTINGS = 16 * KiB;         // Settings/links.json
inline constexpr std::uintmax_t AUDIO_DESCRIPTION = 1 * MiB; // Audio/*.json: the synthesiser's scores
inline constexpr std::uintmax_t PICTURE = 16 * MiB;          // an SVG or PNG of the art
inline constexpr std::uintmax_t OTHER_TEXT = 64 * KiB;       // any other text resource
inline constexpr std::uintmax_t REPLAY = 16 * MiB;           // --replay FILE
inline constexpr std::uintmax_t STORE = 64 * MiB;            // the preference database
inline constexpr std::uintmax_t AUDIO_CACHE = 512 * MiB;     // the sounds kept in the cache folder
inline constexpr std::uintmax_t USER_DIRS = 64 * KiB;        // ~/.config/user-dirs.dirs
}  // namespace FileLimit

// "4 KiB", "16 MiB", "100 bytes".
std::string SizeText(std::uintmax_t bytes);

// Why the file at `path` may not be read as a file of at most `limit` bytes, checked without
// opening it: it is missing, a dangling symbolic link, a loop of links, a folder, a FIFO, a device
// or a socket, or larger than the limit. Empty when it is a regular file within the limit.
// `what` names the kind in the message ("a level"). Never throws.
std::string FileProblem(const std::filesystem::path& path, std::uintmax_t limit, std::string_view what = "this file");

// The whole content of the regular file at `path`, read through one descriptor (so that what was
// checked is what is read) with at most `limit` bytes. Nothing when it may not be read; then `error`,
// when given, says why, naming the path (and the limit when it is too large). Never throws.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit,
                                           std::string* error = nullptr, std::string_view what = "this file");

}  // namespace mavrel::engine
