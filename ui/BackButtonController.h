// The hardware back key (Escape on desktops), the pause of a game whose window goes to the background,
// and the sequence menu's back and settings buttons.
#pragma once

#include "engine/Component.h"
#include "core/FlowMessages.h"

namespace mavrel::ui {

class BackButtonController : public engine::Component, public game::PauseGameMessage {
 public:
  bool gamePaused = false;
  void OnUpdate() override;
  void ListenPauseGame(bool paused) override { gamePaused = paused; }
};

struct BackButton {
  static void UI_LevelSelect_ClickBackButton();
};

struct SettingsButton {
  static void UI_LevelSelect_ClickSettingsButton();
};

}  // namespace mavrel::ui
