// Reports the game's flow to the analytics service: numbered sequences (the normal mode's and the
// tutorial's) started, failed and completed, and move challenges started, continued and completed,
// each with the values the service expects.
// A component on the bus (under the game controller's node).
#pragma once

#include <string>

#include "core/SequenceMessages.h"
#include "core/GameModeType.h"
#include "core/MoveModeMessages.h"
#include "engine/Component.h"

namespace mavrel::game {

class AnalyticsListener : public engine::Component,
                          public StartSequenceMessage,
                          public SequenceFailedMessage,
                          public SequenceCompletedMessage,
                          public StartMoveModeMessage,
                          public ContinueMoveModeMessage,
                          public MoveModeCompletedMessage {
 public:
  void ListenStartSequence(model::Sequence& sequence) override;
  void ListenSequenceFailed(model::Sequence& sequence) override;
  void ListenSequenceCompleted(model::SequenceCompletion& completion) override;
  void ListenStartMoveMode(GameMode& gameMode) override;
  void ListenContinueMoveMode(GameMode& gameMode) override;
  void ListenMoveModeCompleted(GameMode& gameMode) override;

  // The class name of the mode of that type ("TwentyMovesGameMode").
  static std::string ModeClassName(GameModeType type);
};

}  // namespace mavrel::game
