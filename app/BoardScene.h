// The developer board scene: one picture played as in a game, the next shuffle of the same
// picture sliding in after every win (`mavrel --board PICTURE-DIFFICULTY`).
#pragma once

#include <string>

#include "engine/Scene.h"

namespace mavrel::app {

// Builds the scene for `levelNumberText` ("<picture>-<difficulty>", e.g. "3-2"): the solved
// picture, the shrink, the shuffled board with touch enabled, a row or column following the
// pointer, the win wobble with its sound, then a new shuffle. Loads the level catalogue itself.
// Returns false, with the reason in the log and in `error`, when the text is not a level number
// or the catalogue has no such picture; the scene is then left empty.
bool BuildBoardScene(engine::Scene& scene, const std::string& levelNumberText, std::string* error = nullptr);

}  // namespace mavrel::app
