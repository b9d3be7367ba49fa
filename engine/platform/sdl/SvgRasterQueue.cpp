#include "engine/platform/sdl/SvgRasterQueue.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/sdl/SvgRaster.h"

namespace mavrel::engine::sdl {

SvgRasterQueue::SvgRasterQueue(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { Work(); });
}

SvgRasterQueue::~SvgRasterQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

bool SvgRasterQueue::Request(const std::string& key, const std::string& svg, int width, int height,
                             const SDL_Rect& part) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!pending_.insert(key).second) return false;
    jobs_.push_back({key, svg, width, height, part});
  }
  wake_.notify_one();
  return true;
}

bool SvgRasterQueue::Pending(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.count(key) != 0;
}

void SvgRasterQueue::TakeFinished(std::vector<Finished>& into) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Finished& f : finished_) {
    pending_.erase(f.key);
    into.push_back(std::move(f));
  }
  finished_.clear();
}

void SvgRasterQueue::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) {
        // SDL keeps an error text per thread it was given one on; this is no SDL thread, so it is freed here.
        SDL_TLSCleanup();
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Finished done;
    done.key = std::move(job.key);
    done.surface = RasteriseSvg(job.svg, job.width, job.height, job.part);
    if (!done.surface) done.error = IMG_GetError();
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(std::move(done));
  }
}

}  // namespace mavrel::engine::sdl
