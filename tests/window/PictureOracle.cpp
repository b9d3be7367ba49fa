#include "tests/window/PictureOracle.h"

#include "engine/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

namespace mavrel::windowtest {
namespace {

constexpr int CELL = 8;           // differences are gathered in cells of this many pixels a side
constexpr long PICTURES_WRITTEN = 3;  // frames whose pictures are written; later ones are counted
constexpr uint32_t RGB = 0x00ffffffu;  // the screen shows no transparency: alpha is not compared

bool Inside(const std::vector<engine::PixelRect>& areas, int x, int y) {
  for (const engine::PixelRect& r : areas)
    if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
  return false;
}

// Writes ARGB pixels as an opaque PNG.
bool WritePng(const std::vector<uint32_t>& argb, int width, int height, const std::string& path) {
  std::vector<uint32_t> opaque(argb);
  for (uint32_t& p : opaque) p |= 0xff000000u;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

std::string Describe(const std::vector<engine::PixelRect>& rects) {
  std::ostringstream out;
  for (size_t i = 0; i < rects.size(); ++i) {
    const engine::PixelRect& r = rects[i];
    out << (i ? ", " : "") << r.x1 - r.x0 << "x" << r.y1 - r.y0 << " at (" << r.x0 << ", " << r.y0 << ")";
  }
  return rects.empty() ? "none" : out.str();
}

PictureOracle::PictureOracle(int width, int height, std::string name)
    : kept_(engine::sdl::SdlRenderer::Offscreen(width, height)),
      whole_(engine::sdl::SdlRenderer::Offscreen(width, height)),
      name_(std::move(name)) {
  std::replace(name_.begin(), name_.end(), '/', '-');
  if (whole_) whole_->DrawArtExactly();
}

std::string PictureOracle::Folder() const { return std::string(MAVREL_TEST_OUTPUT) + "/window/" + name_; }

std::vector<engine::PixelRect> PictureOracle::Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                                          int width, int height,
                                                          const std::vector<engine::PixelRect>& excused) {
  const int cw = (width + CELL - 1) / CELL, ch = (height + CELL - 1) / CELL;
  // Each cell's tight bounds of the pixels that differ in it (empty when none do).
  std::vector<engine::PixelRect> cells(static_cast<size_t>(cw) * static_cast<size_t>(ch));
  bool any = false;
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      if (((a[row + static_cast<size_t>(x)] ^ b[row + static_cast<size_t>(x)]) & RGB) == 0) continue;
      if (!excused.empty() && Inside(excused, x, y)) continue;
      engine::PixelRect& c = cells[static_cast<size_t>(y / CELL) * static_cast<size_t>(cw) + static_cast<size_t>(x / CELL)];
      const engine::PixelRect p{x, y, x + 1, y + 1};
      c = c.Empty() ? p : c.Union(p);
      any = true;
    }
  }
  std::vector<engine::PixelRect> out;
  if (!any) return out;
  // Cells that touch (sides or corners) make one rectangle.
  std::vector<bool> seen(cells.size(), false);
  std::vector<std::pair<int, int>> todo;
  for (int cy = 0; cy < ch; ++cy)
    for (int cx = 0; cx < cw; ++cx) {
      const size_t i = static_cast<size_t>(cy) * static_cast<size_t>(cw) + static_cast<size_t>(cx);
      if (seen[i] || cells[i].Empty()) continue;
      engine::PixelRect bounds = cells[i];
      seen[i] = true;
      todo.assign(1, {cx, cy});
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= cw || ny >= ch) continue;
            const size_t j = static_cast<size_t>(ny) * static_cast<size_t>(cw) + static_cast<size_t>(nx);
            if (seen[j] || cells[j].Empty()) continue;
            seen[j] = true;
            bounds = bounds.Union(cells[j]);
            todo.push_back({nx, ny});
          }
      }
      out.push_back(bounds);
    }
  std::sort(out.begin(), out.end(), [](const engine::PixelRect& p, const engine::PixelRect& q) {
    return p.Area() > q.Area();
  });
  return out;
}

std::string PictureOracle::Check(long frame, const std::string& scene,
                                 const std::vector<engine::PixelRect>& changedAreas) {
  if (!Ok()) return "no software pictures to draw into";
  ++compared_;
  if (!kept_->ReadPixels(keptPixels_) || !whole_->ReadPixels(wholePixels_))
    return "frame " + std::to_string(frame) + ": the pictures could not be read";
  if (keptPixels_ == wholePixels_) return {};  // alpha and all
  const std::vector<engine::PixelRect> differ =
      Differences(keptPixels_, wholePixels_, kept_->Width(), kept_->Height(), kept_->StandInAreas());
  if (differ.empty()) return {};
  std::ostringstream out;
  out << "frame " << frame << " in " << scene << ": the picture drawn where frames changed differs from the frame "
      << "drawn whole in " << Describe(differ) << "; this frame's changed areas: "
      << (changedAreas.empty() ? "the whole picture" : Describe(changedAreas));
  if (++mismatches_ <= PICTURES_WRITTEN) out << "; " << WritePictures(frame, differ);
  return out.str();
}

std::string PictureOracle::CheckBars(long frame, const std::string& scene, engine::Color clear) {
  const int w = whole_->Width(), h = whole_->Height();
  const engine::PixelRect inside = engine::Canvas::FramePixels(w, h);
  if (wholePixels_.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return {};
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const uint32_t bar = (byte(clear.r) << 16) | (byte(clear.g) << 8) | byte(clear.b);
  // The bars above, below, left and right of the frame; in each, where anything else shows.
  const engine::PixelRect bars[] = {{0, 0, w, inside.y0}, {0, inside.y1, w, h}, {0, inside.y0, inside.x0, inside.y1},
                                    {inside.x1, inside.y0, w, inside.y1}};
  std::vector<engine::PixelRect> drawn;
  for (const engine::PixelRect& b : bars) {
    engine::PixelRect found;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x)
        if ((wholePixels_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & RGB) != bar)
          found = found.Union({x, y, x + 1, y + 1});
    if (!found.Empty()) drawn.push_back(found);
  }
  if (drawn.empty()) return {};
  return "frame " + std::to_string(frame) + " in " + scene + ": drawn outside the letterboxed frame " +
         Describe({inside}) + " in " + Describe(drawn);
}

std::string PictureOracle::WritePictures(long frame, const std::vector<engine::PixelRect>& differ) {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  const int w = kept_->Width(), h = kept_->Height();
  const std::string stem = Folder() + "/frame-" + std::to_string(frame);
  // The difference: the whole redraw dimmed, each differing pixel in magenta, each rectangle framed.
  std::vector<uint32_t> diff(wholePixels_.size());
  for (size_t i = 0; i < diff.size(); ++i) {
    const uint32_t p = wholePixels_[i];
    const bool differs = ((p ^ keptPixels_[i]) & RGB) != 0;
    diff[i] = differs ? 0xffff00ffu : ((p >> 2) & 0x003f3f3fu);
  }
  for (const engine::PixelRect& r : differ) {
    for (int x = std::max(0, r.x0 - 1); x < std::min(w, r.x1 + 1); ++x)
      for (int y : {r.y0 - 1, r.y1})
        if (y >= 0 && y < h) diff[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 0xffffff00u;
    for (int y = std::max(0, r.y0 - 1); y < std::min(h, r.y1 + 1); ++y)
      for (int x : {r.x0 - 1, r.x1})
        if (x >= 0 && x < w) diff[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 0xffffff00u;
  }
  const bool ok = WritePng(keptPixels_, w, h, stem + "-kept.png") && WritePng(wholePixels_, w, h, stem + "-whole.png") &&
                  WritePng(diff, w, h, stem + "-difference.png");
  if (!ok) return "the pictures could not be written to " + Folder() + ": " + SDL_GetError();
  return "pictures in " + stem + "-{kept,whole,difference}.png";
}

}  // namespace mavrel::windowtest
