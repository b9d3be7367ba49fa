// The autoplay bot's plans for the other modes: a move challenge (devtools/ChallengePlan.h),
// survival and practice (which card to start from the mode menu, how long to play, and when the
// run is over).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "devtools/AutoplayPlan.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::devtools {

class AutoplayBot;

// "twenty", "fifty", "hundred": that move challenge passed (ChallengePlan).
// "survival": one run that solves `pictures` pictures and then lets the clock run out; exits 0
// on the sequence menu after its level-completed scene.
// "practice": `pictures` solves, each started from the practice card; exits 0 once counted.
// "daily": the day's puzzle started from its card and solved `pictures` times (the first play is the
// day's scored attempt, each later one a replay from its result); exits 0 on the mode menu.
// "tutorial": the tutorial played through by its hints; exits 0 on the menu after it (TutorialPlan).
// Nothing for any other mode.
std::shared_ptr<AutoplayPlan> MakeModePlan(std::string_view mode, int pictures);

// Brings the mode menu's card named `card` to the middle and presses its play button; whether the
// bot did something.
bool StartFromModeCard(AutoplayBot& bot, engine::Node& menu, const char* card);

}  // namespace mavrel::devtools
