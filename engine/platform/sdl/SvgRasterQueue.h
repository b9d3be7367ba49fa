// Rasterises SVG art on worker threads, so that a frame never waits for a large or intricate picture.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/platform/sdl/SdlHandles.h"

namespace mavrel::engine::sdl {

class SvgRasterQueue {
 public:
  explicit SvgRasterQueue(int threads);
  ~SvgRasterQueue();  // drops what was not started and waits for the rasters under way
  SvgRasterQueue(const SvgRasterQueue&) = delete;
  SvgRasterQueue& operator=(const SvgRasterQueue&) = delete;

  // Asks for `part` of the document drawn over width x height pixels (see RasteriseSvg), under
  // `key`; false when that key is already asked for.
  bool Request(const std::string& key, const std::string& svg, int width, int height, const SDL_Rect& part);
  bool Pending(const std::string& key) const;

  struct Finished {
    std::string key;
    SurfacePtr surface;  // empty when the document could not be read
    std::string error;
  };
  // Moves the rasters finished since the last call into `into`.
  void TakeFinished(std::vector<Finished>& into);

 private:
  struct Job {
    std::string key, svg;
    int width = 0, height = 0;
    SDL_Rect part{};
  };
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Finished> finished_;
  std::unordered_set<std::string> pending_;  // asked for and not taken yet
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace mavrel::engine::sdl
