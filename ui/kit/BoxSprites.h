// The two pictures of a loot box: the lid is its own image so that it can be animated apart.
#pragma once

#include <memory>

#include "engine/Resources.h"

namespace mavrel::ui {

struct BoxSprites {
  std::shared_ptr<const engine::Sprite> lid;
  std::shared_ptr<const engine::Sprite> bottom;
};

}  // namespace mavrel::ui
