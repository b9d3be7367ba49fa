#include "tools/levels/Distinct.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Resources.h"
#include "model/LevelLoader.h"
#include "model/Thumbnails.h"
#include "tools/levels/Canvas.h"

namespace mavrel::tools {

namespace {

// The tile that lands at (r, c) when the board is turned or mirrored (`orientation` 0..7) and then
// shifted by (dr, dc), wrapping round.
int SourceIndex(int n, int orientation, int dr, int dc, int r, int c) {
  r = (r + dr) % n;
  c = (c + dc) % n;
  int sr = r, sc = c;
  switch (orientation) {
    case 0: break;
    case 1: sr = c; sc = n - 1 - r; break;
    case 2: sr = n - 1 - r; sc = n - 1 - c; break;
    case 3: sr = n - 1 - c; sc = r; break;
    case 4: sc = n - 1 - c; break;
    case 5: sr = c; sc = r; break;
    case 6: sr = n - 1 - r; break;
    default: sr = n - 1 - c; sc = n - 1 - r; break;
  }
  return sr * n + sc;
}

// CIELAB lightness L* (0 black to 100 white) of an sRGB colour with channels 0..1: how light it
// looks, the same for every player whatever colours they tell apart.
float Lightness(float r, float g, float b) {
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  const float y = 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
  return y > 0.008856f ? 116 * std::cbrt(y) - 16 : 903.3f * y;
}

// A [1 2 1] blur across and down, the edges repeated.
void Blur(std::vector<float>& v, int side) {
  std::vector<float> tmp(v.size());
  auto at = [side](int i) { return std::clamp(i, 0, side - 1); };
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      tmp[y * side + x] = (v[y * side + at(x - 1)] + 2 * v[y * side + x] + v[y * side + at(x + 1)]) / 4;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      v[y * side + x] = (tmp[at(y - 1) * side + x] + 2 * tmp[y * side + x] + tmp[at(y + 1) * side + x]) / 4;
}

}  // namespace

std::vector<int> CanonicalPattern(int size, const std::vector<int>& tiles) {
  const int n = size;
  std::vector<int> best;
  if (n <= 0 || tiles.size() < static_cast<std::size_t>(n * n)) return tiles;
  std::vector<int> candidate(static_cast<std::size_t>(n * n));
  std::map<int, int> names;
  for (int orientation = 0; orientation < 8; ++orientation) {
    for (int dr = 0; dr < n; ++dr) {
      for (int dc = 0; dc < n; ++dc) {
        names.clear();
        for (int r = 0; r < n; ++r) {
          for (int c = 0; c < n; ++c) {
            int v = tiles[SourceIndex(n, orientation, dr, dc, r, c)];
            if (v > 0) v = names.emplace(v, static_cast<int>(names.size()) + 1).first->second;
            candidate[r * n + c] = v;
          }
        }
        if (best.empty() || candidate < best) best = candidate;
      }
    }
  }
  return best;
}

double GlanceDistance(const Glance& a, const Glance& b) {
  if (a.tiles != b.tiles || a.tiles <= 0) return std::numeric_limits<double>::max();
  const int s = GLANCE_TILE_SAMPLES;
  const int side = a.tiles * s;
  // b is laid on a, mirrored (bit 1 left to right, bit 2 top to bottom) and moved by whole tiles;
  // where one of them has no sample, its empty cells stand in.
  auto sample = [side](const Glance& g, int x, int y) {
    return x < 0 || y < 0 || x >= side || y >= side ? g.background : g.lightness[y * side + x];
  };
  double best = std::numeric_limits<double>::max();
  for (int mirror = 0; mirror < 4; ++mirror) {
    for (int ty = -1; ty <= 1; ++ty) {
      for (int tx = -1; tx <= 1; ++tx) {
        const int ox = tx * s, oy = ty * s;
        double apart = 0, ink = 0;
        for (int y = std::min(0, oy); y < side + std::max(0, oy); ++y) {
          for (int x = std::min(0, ox); x < side + std::max(0, ox); ++x) {
            int bx = x - ox, by = y - oy;
            if ((mirror & 1) && bx >= 0 && bx < side) bx = side - 1 - bx;
            if ((mirror & 2) && by >= 0 && by < side) by = side - 1 - by;
            const float va = sample(a, x, y), vb = sample(b, bx, by);
            apart += std::fabs(va - vb);
            ink += std::fabs(va - a.background) + std::fabs(vb - b.background);
          }
        }
        best = std::min(best, ink > 0 ? 100.0 * apart / ink : 0.0);
      }
    }
  }
  return best;
}

std::map<int, Glance> DrawGlances(const std::string& dir, std::string& error) {
  std::map<int, Glance> glances;
  const auto& levels = model::LevelLoader::levels();
  if (levels.empty()) return glances;
  int most = 1;
  for (const auto& [number, level] : levels) most = std::max(most, level->size());
  const int slot = most * GLANCE_TILE_PIXELS + 8;  // a margin, so no picture's edge runs into the next
  const int columns = 12;
  const int rows = (static_cast<int>(levels.size()) + columns - 1) / columns;
  std::unique_ptr<engine::Renderer> canvas = MakeCanvas(columns * slot, rows * slot, error);
  if (!canvas) return glances;

  std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(dir);
  engine::Resources::ClearCache();
  canvas->Clear(model::Thumbnails::CELL_COLOR);
  int i = 0;
  for (const auto& [number, level] : levels) {
    const int n = level->size();
    const float x0 = static_cast<float>((i % columns) * slot), y0 = static_cast<float>((i / columns) * slot);
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        int type = level->tiles(r, c);
        if (type <= 0) continue;
        auto pattern = engine::Resources::LoadSprite(model::Thumbnails::PatternPath(type));
        if (!pattern) continue;  // the missing pattern is a problem of its own
        // Row 0 at the bottom, as the thumbnail and the board lay it out.
        canvas->DrawSprite(*pattern,
                           {x0 + c * GLANCE_TILE_PIXELS, y0 + (n - 1 - r) * GLANCE_TILE_PIXELS,
                            static_cast<float>(GLANCE_TILE_PIXELS), static_cast<float>(GLANCE_TILE_PIXELS)},
                           engine::Color{});
      }
    }
    ++i;
  }
  canvas->Present();
  std::unique_ptr<RgbImage> image = ReadCanvas(*canvas, error);
  engine::Resources::ClearCache();
  engine::Resources::SetRoot(previous);
  if (!image) return glances;

  const int per = GLANCE_TILE_PIXELS / GLANCE_TILE_SAMPLES;
  const engine::Color empty = model::Thumbnails::CELL_COLOR;
  i = 0;
  for (const auto& [number, level] : levels) {
    Glance g;
    g.tiles = level->size();
    g.background = Lightness(empty.r, empty.g, empty.b);
    const int side = g.tiles * GLANCE_TILE_SAMPLES;
    const int x0 = (i % columns) * slot, y0 = (i / columns) * slot;
    g.lightness.assign(static_cast<std::size_t>(side) * side, 0);
    for (int sy = 0; sy < side; ++sy) {
      for (int sx = 0; sx < side; ++sx) {
        float sum[3] = {0, 0, 0};
        for (int y = sy * per; y < (sy + 1) * per; ++y) {
          for (int x = sx * per; x < (sx + 1) * per; ++x) {
            const uint8_t* px = &image->rgb[(static_cast<std::size_t>(y0 + y) * image->width + (x0 + x)) * 3];
            for (int k = 0; k < 3; ++k) sum[k] += px[k];
          }
        }
        const float scale = 255.0f * per * per;
        g.lightness[sy * side + sx] = Lightness(sum[0] / scale, sum[1] / scale, sum[2] / scale);
      }
    }
    Blur(g.lightness, side);
    glances.emplace(number, std::move(g));
    ++i;
  }
  return glances;
}

std::vector<PicturePair> PairsByDistance(const std::map<int, Glance>& glances, int jobs) {
  std::vector<const std::pair<const int, Glance>*> list;
  for (const auto& entry : glances) list.push_back(&entry);
  std::vector<PicturePair> pairs;
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j) pairs.push_back({list[i]->first, list[j]->first, 0});
  ParallelFor(pairs.size(), jobs, [&](std::size_t k) {
    pairs[k].distance = GlanceDistance(glances.at(pairs[k].first), glances.at(pairs[k].second));
  });
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const PicturePair& x, const PicturePair& y) { return x.distance < y.distance; });
  return pairs;
}

std::string PictureTitle(int picture) {
  std::string title = "picture " + std::to_string(picture);
  if (auto level = model::LevelLoader::FindPicture(picture); level && !level->name().empty())
    title += " (" + level->name() + ")";
  return title;
}

void CheckDistinct(const std::string& dir, int jobs, std::vector<Problem>& problems) {
  const auto& levels = model::LevelLoader::levels();
  auto levelFile = [&](int picture) { return ResourceFile(dir, "Levels/level-" + std::to_string(picture)); };

  std::map<std::vector<int>, int> firstWithPattern;
  for (const auto& [number, level] : levels) {
    auto [first, fresh] = firstWithPattern.emplace(CanonicalPattern(level->size(), level->ListTiles()), number);
    if (fresh) continue;
    problems.push_back({levelFile(number), 0,
                        "plays like " + PictureTitle(first->second) +
                            ": the same tile pattern once the parts are renamed and the board turned, mirrored or "
                            "shifted"});
  }

  std::string error;
  std::map<int, Glance> glances = DrawGlances(dir, error);
  if (!error.empty()) {
    problems.push_back({ResourceFile(dir, "Tiles"), 0, "the thumbnails could not be compared: " + error});
    return;
  }
  for (const PicturePair& pair : PairsByDistance(glances, jobs)) {
    if (pair.distance >= LOOK_ALIKE_BELOW) break;
    char distance[64];
    std::snprintf(distance, sizeof distance, "%.1f", pair.distance);
    char threshold[64];
    std::snprintf(threshold, sizeof threshold, "%.1f", LOOK_ALIKE_BELOW);
    problems.push_back({levelFile(pair.second), 0,
                        "looks like " + PictureTitle(pair.first) + " on a sequence card: their thumbnails differ by " +
                            distance + ", less than " + threshold});
  }
}

}  // namespace mavrel::tools
