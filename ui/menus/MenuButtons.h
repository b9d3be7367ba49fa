// The back and settings buttons of the menus' top corners.
#pragma once

namespace mavrel::ui {

struct BackButton {
  static void UI_LevelSelect_ClickBackButton();
};

struct SettingsButton {
  static void UI_LevelSelect_ClickSettingsButton();
};

}  // namespace mavrel::ui
