// Builders of the menus: each makes its scene's nodes and components under a parent and returns
// the scene's node. The parent must be inside the game controller's subtree (the scenes listen to
// the game's messages); each scene node carries its own canvas.
#pragma once

#include "engine/Node.h"

namespace mavrel::ui {

// The slowly blending gradient behind the menus, filling the screen; build it before the scenes.
engine::Node& BuildMenuBackground(engine::Node& parent);
// ModeSelectScene: the mode carousel (sequences, move challenges, survival, practice, the daily puzzle) with
// its swipe handler, and the settings and statistics buttons.
engine::Node& BuildModeSelectScene(engine::Node& parent);
// LevelSelectScene: back and settings buttons, the three-card sequence carousel and its swipe handler.
engine::Node& BuildLevelSelectScene(engine::Node& parent);
// MoveChallengeSelectScene: the back button and the carousel of the three move challenges.
engine::Node& BuildMoveChallengeSelectScene(engine::Node& parent);
// PracticeSelectScene: the back button, the gallery of the pictures solved and the difficulties of
// the chosen one.
engine::Node& BuildPracticeSelectScene(engine::Node& parent);

}  // namespace mavrel::ui
