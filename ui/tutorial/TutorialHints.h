// The tutorial's hints and veils on the game screen.
#pragma once

#include "engine/Node.h"

namespace mavrel::game {
class TutorialAnimationController;
}
namespace mavrel::input {
class BaseListener;
}

namespace mavrel::ui {

class FingerTutorialController;

// The tutorial's hints and veils (the tutorial animation controller and what it holds); `drags` is
// the board's drag controller. Built after the HUD's other widgets, whose places its hints find by
// name: the veils cover what is built before them.
game::TutorialAnimationController& BuildTutorialHints(engine::Node& hud, input::BaseListener* drags);
// One drag hint as the tutorial shows it (a finger over the line, sliding the move's tiles to a
// ring), under `layer`, for the move set in its controller before its clip `clip` plays.
FingerTutorialController& BuildDragFinger(engine::Node& layer, const char* name, const char* clip);

}  // namespace mavrel::ui
