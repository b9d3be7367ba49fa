// The message kinds of the pictures of a game: the next one is built, switched to, solved and completed.
#pragma once

#include "core/MessageTraits.h"

namespace mavrel::model {
struct LevelShufflePair;
class SequenceCompletion;
}  // namespace mavrel::model

namespace mavrel::game {

struct StartNextLevelMessage {
  virtual ~StartNextLevelMessage() = default;
  virtual void ListenStartNextLevel(model::LevelShufflePair& pair) = 0;
};
template <>
struct MessageTraits<StartNextLevelMessage> {
  static constexpr const char* NAME = "ListenStartNextLevel";
  static void Deliver(StartNextLevelMessage& r, model::LevelShufflePair& pair) { r.ListenStartNextLevel(pair); }
};

struct SwitchLevelMessage {
  virtual ~SwitchLevelMessage() = default;
  virtual void OnSwitchLevel(model::LevelShufflePair& pair) = 0;
};
template <>
struct MessageTraits<SwitchLevelMessage> {
  static constexpr const char* NAME = "OnSwitchLevel";
  static void Deliver(SwitchLevelMessage& r, model::LevelShufflePair& pair) { r.OnSwitchLevel(pair); }
};

struct SwitchEndMessage {
  virtual ~SwitchEndMessage() = default;
  virtual void OnSwitchEnd(model::SequenceCompletion& completed) = 0;
};
template <>
struct MessageTraits<SwitchEndMessage> {
  static constexpr const char* NAME = "OnSwitchEnd";
  static void Deliver(SwitchEndMessage& r, model::SequenceCompletion& completed) { r.OnSwitchEnd(completed); }
};

struct LevelCompletedMessage {
  virtual ~LevelCompletedMessage() = default;
  virtual void ListenLevelCompleted() = 0;
};
template <>
struct MessageTraits<LevelCompletedMessage> {
  static constexpr const char* NAME = "ListenLevelCompleted";
  static void Deliver(LevelCompletedMessage& r) { r.ListenLevelCompleted(); }
};

struct PictureCompletedMessage {
  virtual ~PictureCompletedMessage() = default;
  virtual void OnPictureCompleted() = 0;
};
template <>
struct MessageTraits<PictureCompletedMessage> {
  static constexpr const char* NAME = "OnPictureCompleted";
  static void Deliver(PictureCompletedMessage& r) { r.OnPictureCompleted(); }
};

}  // namespace mavrel::game
