#include "core/GameModeType.h"

namespace mavrel::game {

std::string_view GameModeTypeName(GameModeType type) {
  switch (type) {
    case GameModeType::NORMAL: return "NORMAL";
    case GameModeType::TUTORIAL: return "TUTORIAL";
    case GameModeType::PRACTICE: return "PRACTICE";
    case GameModeType::SURVIVAL: return "SURVIVAL";
    case GameModeType::ONEHUNDRED: return "ONEHUNDRED";
    case GameModeType::TWENTYMOVE: return "TWENTYMOVE";
    case GameModeType::FIFTYMOVE: return "FIFTYMOVE";
    case GameModeType::DAILY: return "DAILY";
    case GameModeType::NONE: break;
  }
  return "NONE";
}

}  // namespace mavrel::game
