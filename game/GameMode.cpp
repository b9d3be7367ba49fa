#include "game/GameMode.h"

#include "engine/Log.h"
#include "game/GameController.h"
#include "core/SequenceMessages.h"
#include "model/Sequence.h"

namespace mavrel::game {

void GameMode::OnRestart() {
  CreateNew();
  Start();
}

void GameMode::Start() {
  if (!selectedSequence) {
    engine::Log::Error("A game mode was started without a sequence; nothing to play");
    return;
  }
  GameController::Instance().Broadcast<StartSequenceMessage>(*selectedSequence);
}

}  // namespace mavrel::game
