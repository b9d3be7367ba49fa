// The game-services page: game services on or off, and under it, while they are on, the places
// of the sign-in row and the achievements button.
#include "ui/pause/SettingToggles.h"
#include "ui/pause/PauseMenuButtons.h"
#include "ui/pause/PauseScene.h"
#include "ui/kit/ScenePanel.h"
#include "ui/pause/PauseBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

namespace {
constexpr float ROW_Y = 420;
}  // namespace

engine::Node& BuildPauseGameServicesScene(engine::Node& parent) {
  auto& page = AddScenePanel<PauseScene_GameServices>(parent, "PauseScene_GameServices");
  Node& n = page.node();
  AddShade(n);
  AddPageTop(n, "GAME SERVICES", [] { GameServicesMenuButtonsBehaviour::UI_GameServices_BackButtonClick(); });
  AddSettingsCard(n, ROW_Y - 95, ROW_Y + 95);
  ToggleRow row = AddToggleRow(n, "GameServices", ROW_Y, "GAME SERVICES");
  auto& services = row.node->AddComponent<ui::GameServicesToggle>();
  services.toggle = row.toggle;
  services.gameServicesToggleCapsule = row.capsule;
  // While game services are on: the signed-in switch of the local profile, and the achievements.
  Node& login = AddNode(n, "SignInRow", {0, 0});
  AddSettingsCard(login, ROW_Y + 210 - 95, ROW_Y + 210 + 95);
  ToggleRow signedIn = AddToggleRow(login, "SignedIn", ROW_Y + 210, "SIGNED IN");
  auto& loggedIn = signedIn.node->AddComponent<ui::GameServicesLoggedInToggle>();
  loggedIn.toggle = signedIn.toggle;
  loggedIn.loggedInToggleCapsule = signedIn.capsule;
  services.login = &login;
  Node& achievements = AddNode(n, "AchievementsButtonPlace", {0, 0});
  AddWideButton(achievements, "AchievementsButton", ROW_Y + 470, "pill_sky", "trophy", "ACHIEVEMENTS",
                [] { GameServicesMenuButtonsBehaviour::UI_GameServices_AchievementsButtonClick(); });
  services.achievements = &achievements;
  return n;
}

}  // namespace mavrel::ui
