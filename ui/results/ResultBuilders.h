// Builders of the result scenes (see ui/menus/MenuBuilders.h for what a builder does).
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// LevelCompletedScene with its ScorePanel.
engine::Node& BuildLevelCompletedScene(engine::Node& parent);
// LevelFailedScene: restart and menu buttons and the consolation box.
engine::Node& BuildLevelFailedScene(engine::Node& parent);
// DailyResultScene: the day's result, its streak, and the share, replay and menu buttons.
engine::Node& BuildDailyResultScene(engine::Node& parent);

}  // namespace mavrel::ui
