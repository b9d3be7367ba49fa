// Builders of the reward scenes (see ui/menus/MenuBuilders.h for what a builder does).
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// DailyRewardScene: the day of the streak, its chest and the buttons to take it (or double it).
engine::Node& BuildDailyRewardScene(engine::Node& parent);
// LootBoxOpenScene2: the box show with its card counters, the boxes left and the pool of flying cards.
engine::Node& BuildLootBoxOpenScene(engine::Node& parent);

}  // namespace mavrel::ui
