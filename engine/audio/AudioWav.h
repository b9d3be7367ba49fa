// Writes a stereo clip or mix as a 16-bit PCM WAV file, for listening to sounds during development.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel::engine {

// `samples` interleaved stereo floats at the engine's rate; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace mavrel::engine
