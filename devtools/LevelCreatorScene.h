// The developer's level-creator scene (`mavrel --level-creator`): a card of up to six pictures with
// their shuffle counts, the list of the game's pictures, and the export of the card as a sequence
// line. No scene of the game leads here.
#pragma once

#include "ui/kit/TorvanePanel.h"

namespace mavrel::devtools {

class LevelCreatorScene : public ui::TorvanePanel<LevelCreatorScene> {};

}  // namespace mavrel::devtools
