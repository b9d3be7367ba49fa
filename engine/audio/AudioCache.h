// The synthesised sounds kept on disk between runs, keyed by what they were made from, so that a
// start after the first reads them instead of making them again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace mavrel::engine {

// Where sounds are cached: $XDG_CACHE_HOME/mavrel, else ~/.cache/mavrel.
std::filesystem::path DefaultAudioCacheFolder();

// A key for the clips this program makes from the audio project in `folder`: a hash of every file
// there (names and contents) and of the program itself (its size and time), so that a changed
// project or a new build makes them anew. Empty when the folder cannot be read.
std::string AudioCacheKey(const std::filesystem::path& folder);

// Fills `clips` (already named, in the project's order) from the cache under `key`; false, with
// the clips left as they were, when there is none or it does not fit them (damaged, short, made
// for other clips).
bool ReadAudioCache(const std::filesystem::path& folder, const std::string& key,
                    std::vector<std::unique_ptr<AudioClip>>& clips);

// Writes the clips under `key` (to a temporary file, then renamed into place) and removes the
// caches of other keys; false with `error` set when it cannot.
bool WriteAudioCache(const std::filesystem::path& folder, const std::string& key,
                     const std::vector<std::unique_ptr<AudioClip>>& clips, std::string& error);

}  // namespace mavrel::engine
