// The one flag the board and the game flow share: whether the board accepts drags.
#pragma once

namespace mavrel::game {

struct Globals {
  static inline bool touchEnabled = true;
};

}  // namespace mavrel::game
