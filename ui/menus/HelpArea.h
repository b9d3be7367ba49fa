// The help area of a selection menu, as it looks: a soft panel at the menu's foot with a tip under
// its heading, or the rating invitation beside its button, or the share invitation's button.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

namespace mavrel::ui {

class HelpTextController;

// Builds the area centred at `at` (canvas units) under `menu`, hidden until the menu shows it.
HelpTextController& AddHelpArea(engine::Node& menu, engine::Vec2 at);

}  // namespace mavrel::ui
