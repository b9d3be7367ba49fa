// The message kinds of play on the board: it begins, pauses and resumes, and the clock runs out.
#pragma once

#include "core/MessageTraits.h"

namespace mavrel::game {

struct StartGameMessage {
  virtual ~StartGameMessage() = default;
  virtual void ListenStartGame() = 0;
};
template <>
struct MessageTraits<StartGameMessage> {
  static constexpr const char* NAME = "ListenStartGame";
  static void Deliver(StartGameMessage& r) { r.ListenStartGame(); }
};

struct PauseGameMessage {
  virtual ~PauseGameMessage() = default;
  virtual void ListenPauseGame(bool paused) = 0;
};
template <>
struct MessageTraits<PauseGameMessage> {
  static constexpr const char* NAME = "ListenPauseGame";
  static void Deliver(PauseGameMessage& r, bool paused) { r.ListenPauseGame(paused); }
};

struct TimeUpMessage {
  virtual ~TimeUpMessage() = default;
  virtual void OnTimeUp() = 0;
};
template <>
struct MessageTraits<TimeUpMessage> {
  static constexpr const char* NAME = "OnTimeUp";
  static void Deliver(TimeUpMessage& r) { r.OnTimeUp(); }
};

}  // namespace mavrel::game
