// The message kinds of a game's sequence: it starts, completes, fails, is left or ends, and the next one is unlocked.
#pragma once

#include "core/MessageTraits.h"

namespace mavrel::model {
class Sequence;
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

}  // namespace mavrel::game
