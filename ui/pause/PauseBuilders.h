// Builders of the pause menu, its pages and the achievements page (see ui/menus/MenuBuilders.h for
// what a builder does).
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// PauseScene: resume, the three pages, quit or back, and the guarded reset.
engine::Node& BuildPauseScene(engine::Node& parent);
// PauseScene_Sounds: music, sound effects, vibration and notifications switches.
engine::Node& BuildPauseSoundsScene(engine::Node& parent);
// PauseScene_Languages: a button per language, named in that language.
engine::Node& BuildPauseLanguagesScene(engine::Node& parent);
// PauseScene_GameServices: the game-services switch and the places of sign-in and achievements.
engine::Node& BuildPauseGameServicesScene(engine::Node& parent);
// AchievementsScene: the twelve achievements, locked and unlocked, with a back button.
engine::Node& BuildAchievementsScene(engine::Node& parent);

}  // namespace mavrel::ui
