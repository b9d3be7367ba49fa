// The authored asset that holds one thumbnail sprite per picture, each named "level-<picture number>".
#pragma once

#include <memory>
#include <vector>

#include "engine/Resources.h"

namespace mavrel::model {

struct LevelsAssetContainer {
  std::vector<std::shared_ptr<const engine::Sprite>> thumbnails;
};

}  // namespace mavrel::model
