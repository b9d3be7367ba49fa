// What the buttons of the pause menu and its pages do.
#pragma once

namespace mavrel::ui {

struct PauseMenuButtonsBehaviour {
  // The game goes on where it was.
  static void UI_PauseMenu_OnResumeButtonClick();
  // The game is left, back to its selection menu.
  static void UI_PauseMenu_OnQuitButtonClick();
  // Opened from a menu: back to it.
  static void UI_PauseMenu_OnBackButtonClick();
  static void UI_PauseMenu_OnGameServiesButtonClick();
  static void UI_PauseMenu_OnLanguagesButtonClick();
  static void UI_PauseMenu_OnSoundsButtonClick();
  // Asks first; see PauseScene::resetDialog.
  static void UI_PauseMenu_OnResetButtonClick();
};

struct SoundsMenuButtonsBehaviour {
  static void UI_Sounds_BackButtonClick();
};

struct GameServicesMenuButtonsBehaviour {
  static void UI_GameServices_BackButtonClick();
  // The game service's achievements screen; this build has no game-services client yet.
  static void UI_GameServices_AchievementsButtonClick();
};

// One operation per language the game speaks: each stores the choice (every label changes at
// once) and goes back to the pause menu.
struct LanguagesMenuButtonsBehaviour {
  static void UI_Language_Danish();
  static void UI_Language_English();
  static void UI_Language_Suomi();
  static void UI_Language_French();
  static void UI_Language_German();
  static void UI_Language_Portuguese();
  static void UI_Language_Spanish();
  static void UI_Language_BackButtonClick();
  // The operation of a language identifier (LanguageSettings); for the page's buttons.
  static void Choose(int language);
};

}  // namespace mavrel::ui
