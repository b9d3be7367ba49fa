// The pause menu's layout: its title, the column of buttons, the reset link at the foot, and the
// question that guards the reset.
#include "engine/ui/Ui.h"
#include "game/GameController.h"
#include "ui/pause/PauseMenuButtons.h"
#include "ui/pause/PauseScene.h"
#include "ui/kit/ScenePanel.h"
#include "ui/pause/PauseBuilders.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

constexpr float TITLE_Y = 250;
constexpr float COLUMN_Y = 990;
constexpr float RESET_Y = 1740;

Node& AddHeading(Node& root, const char* name, const char* title) {
  Node& heading = AddNode(root, name, {540, TITLE_Y});
  AddText(heading, "Title", {0, 0}, {960, 110}, title, HEADING_SIZE, true, INK);
  AddPanel(heading, "Rule", {0, 82}, {120, 10}, AMBER, 5);
  return heading;
}

}  // namespace

engine::Node& BuildPauseScene(engine::Node& parent) {
  auto& pause = AddScenePanel<PauseScene>(parent, "PauseScene");
  Node& n = pause.node();
  AddShade(n);
  pause.pausedTitle = &AddHeading(n, "PausedHeading", "PAUSED");
  pause.settingsTitle = &AddHeading(n, "SettingsHeading", "SETTINGS");

  // One column, so that the menu closes up when resume is not offered.
  Node& column = AddNode(n, "Buttons", {0, COLUMN_Y});
  auto& layout = column.AddComponent<engine::LayoutGroup>();
  layout.direction = engine::LayoutGroup::Direction::Vertical;
  layout.spacing = 30;
  pause.resumeGameButton = &AddMenuButton(column, "ResumeButton", 0, "pill_mint", "play", "RESUME",
                                          [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnResumeButtonClick(); })
                                .node();
  pause.firstPageButton = &AddMenuButton(column, "SoundsButton", 0, "pill_indigo", "sound", "SOUNDS",
                                         [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnSoundsButtonClick(); }, INK)
                               .node();
  AddMenuButton(column, "LanguagesButton", 0, "pill_indigo", "language", "LANGUAGE",
                [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnLanguagesButtonClick(); }, INK);
  AddMenuButton(column, "GameServicesButton", 0, "pill_indigo", "trophy", "GAME SERVICES",
                [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnGameServiesButtonClick(); }, INK);
  pause.quitButton = &AddMenuButton(column, "QuitButton", 0, "pill_coral", "menu", "QUIT",
                                    [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnQuitButtonClick(); })
                          .node();
  pause.backButton = &AddMenuButton(column, "BackButton", 0, "pill_amber", "back", "BACK",
                                    [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnBackButtonClick(); })
                          .node();
  for (size_t i = 0; i < column.ChildCount(); ++i) column.Child(i)->transform().localPosition.x = 540;

  // Reset is a quiet link at the foot; the question it opens puts cancel where it was.
  auto& reset = AddButton(n, "ResetButton", {540, RESET_Y}, {900, 110}, nullptr,
                          [] { PauseMenuButtonsBehaviour::UI_PauseMenu_OnResetButtonClick(); });
  AddText(reset.node(), "Caption", {0, 0}, {860, 70}, "RESET PROGRESS", LABEL_SIZE, true, INK_CORAL);
  pause.resetButton = &reset.node();

  const ConfirmDialogTexts question{"RESET PROGRESS?", "PROGRESS AND SETTINGS WILL BE DELETED.",
                                    "THIS CANNOT BE UNDONE.", "RESET", "CANCEL"};
  pause.resetDialog = &BuildConfirmDialog(n, "ResetDialog", question, 1400, 880, 1450, RESET_Y - 20);
  pause.resetDialog->onConfirm = [] { game::GameController::Instance().UI_ResetButton(); };

  // Before the first sequence starts the menu is the settings menu of the menus.
  pause.resumeGameButton->SetActive(false);
  pause.pausedTitle->SetActive(false);
  pause.quitButton->SetActive(false);
  return n;
}

}  // namespace mavrel::ui
