// Builders of the statistics page (see ui/menus/MenuBuilders.h for what a builder does).
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// StatisticsScene: the back button and title, a row per mode, the two charts of the last solves,
// and the invitation shown while nothing is played yet.
engine::Node& BuildStatisticsScene(engine::Node& parent);

}  // namespace mavrel::ui
