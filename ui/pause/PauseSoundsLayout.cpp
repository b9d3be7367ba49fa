// The sounds page: music, sound effects, vibration and notifications, each on or off.
#include "ui/pause/SettingToggles.h"
#include "ui/pause/PauseMenuButtons.h"
#include "ui/pause/PauseScene.h"
#include "ui/kit/ScenePanel.h"
#include "ui/pause/PauseBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

namespace {

constexpr float FIRST_ROW_Y = 420;
constexpr float ROW_STEP = 190;

template <class Switch>
Switch& AddSwitch(Node& page, const char* name, int row, const char* label,
                  ui::ToggleController* Switch::*capsuleField) {
  ToggleRow parts = AddToggleRow(page, name, FIRST_ROW_Y + ROW_STEP * static_cast<float>(row), label);
  auto& sw = parts.node->AddComponent<Switch>();
  sw.toggle = parts.toggle;
  sw.*capsuleField = parts.capsule;
  if (row > 0) AddPanel(*parts.node, "Rule", {540, -ROW_STEP / 2}, {860, 3}, CARD_INSET, 1.5f);
  return sw;
}

}  // namespace

engine::Node& BuildPauseSoundsScene(engine::Node& parent) {
  auto& page = AddScenePanel<PauseScene_Sounds>(parent, "PauseScene_Sounds");
  Node& n = page.node();
  AddShade(n);
  AddPageTop(n, "SOUNDS", [] { SoundsMenuButtonsBehaviour::UI_Sounds_BackButtonClick(); });
  AddSettingsCard(n, FIRST_ROW_Y - ROW_STEP / 2, FIRST_ROW_Y + ROW_STEP * 3.5f);
  AddSwitch<ui::MusicToggleController>(n, "Music", 0, "MUSIC", &ui::MusicToggleController::musicToggleCapsule);
  AddSwitch<ui::SoundsToggleController>(n, "Sounds", 1, "SOUND EFFECTS",
                                           &ui::SoundsToggleController::soundToggleCapsule);
  AddSwitch<ui::VibrationToggleController>(n, "Vibration", 2, "VIBRATION",
                                              &ui::VibrationToggleController::vibrationToggleCapsule);
  AddSwitch<ui::NotificationsToggleController>(n, "Notifications", 3, "NOTIFICATIONS",
                                                  &ui::NotificationsToggleController::notificationsToggleCapsule);
  return n;
}

}  // namespace mavrel::ui
