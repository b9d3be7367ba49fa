// The game drawn as its window draws it, checked against a whole redraw in every frame. The scene
// draws through its display list only where the frame changed, into a software picture kept from
// one frame to the next (the window's own picture is drawn so); beside it the scene draws the same
// frame whole, from its first call, into a second picture. The two must be equal pixel for pixel.
//
// The one difference allowed: where the kept picture drew art from a raster of another size
// standing in while the art's size changes (as a window does), which the renderer draws again in
// the next frame; those areas are compared once they are drawn from their own raster.
//
// On a difference both pictures and their difference are written to the test's output folder,
// and the report names the frame, the scene, the rectangles that differ and the frame's changed
// areas.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace mavrel::windowtest {

// A window shape the game is drawn at.
struct Shape {
  int width, height;
  const char* name;
};
// How a shape is named in a test's parameters.
inline void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

class PictureOracle {
 public:
  // `name` names the pictures written on a difference (the test's own name).
  PictureOracle(int width, int height, std::string name);

  // The picture drawn where frames change, and the whole redraw of each frame.
  engine::sdl::SdlRenderer& Kept() { return *kept_; }
  engine::sdl::SdlRenderer& Whole() { return *whole_; }
  bool Ok() const { return kept_ && whole_; }

  // Compares the two pictures after a frame: empty when they agree, else what differs and where
  // (the pictures of the first few frames that differ are written out, the rest only counted).
  std::string Check(long frame, const std::string& scene, const std::vector<engine::PixelRect>& changedAreas);
  // After Check of a frame: whether its whole redraw shows nothing but `clear` outside the
  // letterboxed 9:16 frame of the canvas (empty when it does, else where it does not).
  std::string CheckBars(long frame, const std::string& scene, engine::Color clear);
  // Frames compared, and those that differed.
  long Compared() const { return compared_; }
  long Mismatches() const { return mismatches_; }
  // The output folder of the test's pictures.
  std::string Folder() const;

  // The rectangles of `width` x `height` pixels where the pictures differ (pixels outside
  // `excused`), merged from cells of a few pixels; empty when they agree.
  static std::vector<engine::PixelRect> Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                                    int width, int height,
                                                    const std::vector<engine::PixelRect>& excused = {});

 private:
  // Writes the frame's pictures; says where, or why not.
  std::string WritePictures(long frame, const std::vector<engine::PixelRect>& differ);

  std::unique_ptr<engine::sdl::SdlRenderer> kept_, whole_;
  std::string name_;
  std::vector<uint32_t> keptPixels_, wholePixels_;
  long compared_ = 0;
  long mismatches_ = 0;
};

std::string Describe(const std::vector<engine::PixelRect>& rects);

}  // namespace mavrel::windowtest
