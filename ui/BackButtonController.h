// The hardware back key (Escape on desktops) on every scene, and the pause of a game whose window
// goes to the background.
#pragma once

#include "engine/Component.h"
#include "core/PlayMessages.h"

namespace mavrel::ui {

class BackButtonController : public engine::Component, public game::PauseGameMessage {
 public:
  bool gamePaused = false;
  void OnUpdate() override;
  void ListenPauseGame(bool paused) override { gamePaused = paused; }
};

}  // namespace mavrel::ui
