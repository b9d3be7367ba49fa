// Assembles the game scene: camera, canvas, the start-up components and what the player sees first.
#pragma once

#include <string>

#include "app/Options.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace mavrel::app {

// Builds the game scene, once its content is known good (LoadGameContent). When the content or the
// art the scenes ask for has problems, each is logged, start-up is stopped (Device::Quit(1)) and
// false comes back: the scene must not be run, as nothing of the game has started.
bool BuildGameScene(engine::Scene& scene, const Options& options);

// Draws every picture's thumbnail onto one sheet and writes it as PNG; returns the exit code.
int WriteContactSheet(engine::Renderer& renderer, const std::string& path);

}  // namespace mavrel::app
