// The kinds of game the player can play; their names also appear inside preference keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mavrel::game {

enum class GameModeType : int32_t {
  NORMAL = 0,
  TUTORIAL = 1,
  PRACTICE = 2,
  SURVIVAL = 3,
  ONEHUNDRED = 4,
  TWENTYMOVE = 5,
  FIFTYMOVE = 6,
  NONE = 7,
  // The daily puzzle (after NONE, so that the stored numbers of the others stay as they are).
  DAILY = 8,
};

// The enumerator's name as written above ("TWENTYMOVE"); "NONE" for a value outside the list.
std::string_view GameModeTypeName(GameModeType type);

// The three move challenges.
inline bool IsMoveChallenge(GameModeType type) {
  return type == GameModeType::ONEHUNDRED || type == GameModeType::TWENTYMOVE || type == GameModeType::FIFTYMOVE;
}

// The modes that play the numbered sequences of the catalogue; the others play a private sequence
// (number 0) that only carries their clock or moves.
inline bool PlaysNumberedSequences(GameModeType type) {
  return type == GameModeType::NORMAL || type == GameModeType::TUTORIAL;
}

}  // namespace mavrel::game
