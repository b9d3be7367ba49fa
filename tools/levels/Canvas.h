// Pictures the level tool draws with the game's own renderer (off-screen, in software): the
// thumbnails it compares and the charts it writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace mavrel::tools {

// The pixels of a drawn picture, 8-bit RGB, row by row from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3
};

// A software target of that many pixels that draws as the game's window does; empty (with the
// reason in `error`) when it cannot be made.
std::unique_ptr<engine::Renderer> MakeCanvas(int width, int height, std::string& error);

// What `canvas` shows after Present; empty (with the reason in `error`) when it cannot be read.
std::unique_ptr<RgbImage> ReadCanvas(engine::Renderer& canvas, std::string& error);

}  // namespace mavrel::tools
