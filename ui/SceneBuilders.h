// Every builder of the game's scenes and widgets, family by family, for the assembly of the game
// scene (app/) and the developer scenes; the families themselves include only their own builders.
#pragma once

#include "engine/Node.h"
#include "ui/hud/GameHud.h"
#include "ui/hud/TimeCardButtonsController.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/ScenePanel.h"
#include "ui/loot/LootBuilders.h"
#include "ui/menus/MenuBuilders.h"
#include "ui/overlays/OverlayBuilders.h"
#include "ui/pause/PauseBuilders.h"
#include "ui/results/ResultBuilders.h"
#include "ui/stats/StatsBuilders.h"
#include "ui/tutorial/TutorialHints.h"

namespace mavrel::ui {

// The keyboard's focus ring over everything (build it last), with the arrows' carousel turns.
engine::Node& BuildKeyboardFocus(engine::Node& parent);

}  // namespace mavrel::ui
