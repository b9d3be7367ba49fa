// The game flow's message kinds: a sequence and its pictures starting, pausing, ending, completing or failing.
#pragma once

#include "core/MessageTraits.h"

namespace mavrel::model {
class Sequence;
struct LevelShufflePair;
class SequenceCompletion;
}  // namespace mavrel::model

namespace mavrel::game {

struct StartSequenceMessage {
  virtual ~StartSequenceMessage() = default;
  virtual void ListenStartSequence(model::Sequence& sequence) = 0;
};
template <>
struct MessageTraits<StartSequenceMessage> {
  static constexpr const char* NAME = "ListenStartSequence";
  static void Deliver(StartSequenceMessage& r, model::Sequence& sequence) { r.ListenStartSequence(sequence); }
};

struct StartNextLevelMessage {
  virtual ~StartNextLevelMessage() = default;
  virtual void ListenStartNextLevel(model::LevelShufflePair& pair) = 0;
};
template <>
struct MessageTraits<StartNextLevelMessage> {
  static constexpr const char* NAME = "ListenStartNextLevel";
  static void Deliver(StartNextLevelMessage& r, model::LevelShufflePair& pair) { r.ListenStartNextLevel(pair); }
};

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

struct TimeUpMessage {
  virtual ~TimeUpMessage() = default;
  virtual void OnTimeUp() = 0;
};
template <>
struct MessageTraits<TimeUpMessage> {
  static constexpr const char* NAME = "OnTimeUp";
  static void Deliver(TimeUpMessage& r) { r.OnTimeUp(); }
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

struct SequenceCompletedMessage {
  virtual ~SequenceCompletedMessage() = default;
  virtual void ListenSequenceCompleted(model::SequenceCompletion& sequenceCompletion) = 0;
};
template <>
struct MessageTraits<SequenceCompletedMessage> {
  static constexpr const char* NAME = "ListenSequenceCompleted";
  static void Deliver(SequenceCompletedMessage& r, model::SequenceCompletion& sequenceCompletion) { r.ListenSequenceCompleted(sequenceCompletion); }
};

struct SequenceFailedMessage {
  virtual ~SequenceFailedMessage() = default;
  virtual void ListenSequenceFailed(model::Sequence& sequence) = 0;
};
template <>
struct MessageTraits<SequenceFailedMessage> {
  static constexpr const char* NAME = "ListenSequenceFailed";
  static void Deliver(SequenceFailedMessage& r, model::Sequence& sequence) { r.ListenSequenceFailed(sequence); }
};

struct SequenceAbortedMessage {
  virtual ~SequenceAbortedMessage() = default;
  virtual void ListenSequenceAborted(model::Sequence& sequence) = 0;
};
template <>
struct MessageTraits<SequenceAbortedMessage> {
  static constexpr const char* NAME = "ListenSequenceAborted";
  static void Deliver(SequenceAbortedMessage& r, model::Sequence& sequence) { r.ListenSequenceAborted(sequence); }
};

struct EndGameMessage {
  virtual ~EndGameMessage() = default;
  virtual void ListenEndGame() = 0;
};
template <>
struct MessageTraits<EndGameMessage> {
  static constexpr const char* NAME = "ListenEndGame";
  static void Deliver(EndGameMessage& r) { r.ListenEndGame(); }
};

struct UnlockSequenceMessage {
  virtual ~UnlockSequenceMessage() = default;
  virtual void OnUnlockSequenceMessage(model::Sequence& sequence) = 0;
};
template <>
struct MessageTraits<UnlockSequenceMessage> {
  static constexpr const char* NAME = "OnUnlockSequenceMessage";
  static void Deliver(UnlockSequenceMessage& r, model::Sequence& sequence) { r.OnUnlockSequenceMessage(sequence); }
};

// Every stored value was deleted (the player reset the progress): what shows the store shows it anew.
struct ProgressResetMessage {
  virtual ~ProgressResetMessage() = default;
  virtual void OnProgressReset() = 0;
};
template <>
struct MessageTraits<ProgressResetMessage> {
  static constexpr const char* NAME = "OnProgressReset";
  static void Deliver(ProgressResetMessage& r) { r.OnProgressReset(); }
};

}  // namespace mavrel::game
