// The two in-game music tracks.
#pragma once

namespace mavrel::audio {

enum class GameMusic { GAME1 = 0, GAME2 = 1 };

}  // namespace mavrel::audio
