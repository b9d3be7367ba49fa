// Glitter: small four-pointed stars that appear at random places inside the node's rectangle,
// swell and fade. Stars are placed in canvas units, so it belongs under a canvas. Random places
// come from the engine's seedable source.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/UiElement.h"

namespace mavrel::engine {

class UiSparkles : public UiElement {
 public:
  int count = 14;              // stars alive at once
  float starSize = 34;         // canvas units at the brightest moment
  float lifetime = 1.1f;       // seconds from appearing to gone
  Color color{1, 0.93f, 0.7f, 1};
  std::shared_ptr<const Sprite> sprite;  // empty: a plain cross of two thin rounded bars

  // Starts (or restarts) the glitter; stars come in one by one.
  void Play();
  // No new stars; those alive fade out.
  void Stop();
  bool IsPlaying() const { return playing_; }
  int LiveStars() const;

  void OnUpdate() override;
  void OnRender(RenderContext& ctx) override;

 private:
  struct Star {
    Vec2 offset{};
    float age = 0;
    float life = 0;  // 0: not alive
    float scale = 1;
  };
  void Spawn(Star& star);
  std::vector<Star> stars_;
  bool playing_ = false;
  float spawnDebt_ = 0;
};

}  // namespace mavrel::engine
