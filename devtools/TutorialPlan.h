// The autoplay bot's play of the tutorial, by its hints as a player would follow them: a finger that
// drags is followed from where it starts to where it ends, the button a pointer holds is held until
// the hint says to let go, the time card a pointer taps is tapped; in the free play at the end the
// bot solves the board as it does everywhere. Between hints it waits for the next one.
//
// As the plan of `--autoplay-mode tutorial` it also starts the tutorial from the sequence menu's
// first card (again when it was finished before) and ends, with exit code 0, on the menu once it
// has finished it.
#pragma once

#include <string>

#include "devtools/AutoplayPlan.h"

namespace mavrel::devtools {

class TutorialPlan : public AutoplayPlan {
 public:
  // One step of the bot on the game screen while the tutorial runs; false when it does not run
  // (the bot plays the board itself).
  static bool Play(AutoplayBot& bot, bool& acted);
  bool Act(AutoplayBot& bot, const std::string& scene, engine::Node& node, bool& acted) override;
};

}  // namespace mavrel::devtools
