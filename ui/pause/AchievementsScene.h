// The achievements page: all twelve achievements, each with its title, what earns it, and the day
// it was unlocked or a lock. Reached through the game service's achievements screen
// (TorvaneSocialManager::DisplayAchievements); its back button returns to where it came from.
#pragma once

#include <array>

#include "core/LanguageMessages.h"
#include "engine/Node.h"
#include "engine/ui/UiText.h"
#include "services/LocalGameServices.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class AchievementsScene : public TorvanePanel<AchievementsScene>,
                          public game::LanguageChangedMessage,
                          public services::AchievementsScreen {
 public:
  // One row per achievement, in the order of AchievementKeys.
  struct Row {
    engine::Node* unlocked = nullptr;  // the check and the date
    engine::Node* locked = nullptr;    // the lock
    engine::OpacityGroup* group = nullptr;
    engine::UiText* date = nullptr;
  };
  std::array<Row, 12> rows{};
  engine::UiText* countText = nullptr;

  // The rows and the count as the profile holds them now.
  void Refresh();
  void OnLanguageChangedMessage(int) override { Refresh(); }

  // The back button.
  static void UI_Achievements_BackButtonClick();

  // Registers the page as the game service's achievements screen.
  void OnCreate() override;
  ~AchievementsScene() override;
  // The game service shows its achievements: this page.
  void ShowAchievements() override;

 protected:
  void BeforeDisplay() override { Refresh(); }
};

}  // namespace mavrel::ui
