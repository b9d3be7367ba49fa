// Builders of what is drawn over every scene: build them after the scenes.
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// The achievement toast above every scene; build it last.
engine::Node& BuildAchievementToast(engine::Node& parent);
// The promotion panel that stands in for rewarded adverts on the desktop: drawn over every scene,
// so build it after them.
engine::Node& BuildPromotionPanel(engine::Node& parent);

}  // namespace mavrel::ui
