#include "ui/pause/AchievementsScene.h"

#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "services/AchievementKeys.h"
#include "services/LocalGameServices.h"
#include "ui/kit/HistoryApi.h"
#include "ui/pause/PauseScene.h"

namespace mavrel::ui {

void AchievementsScene::OnCreate() {
  TorvanePanel::OnCreate();
  services::AchievementsScreen::Set(this);
}

AchievementsScene::~AchievementsScene() { services::AchievementsScreen::Forget(this); }

void AchievementsScene::ShowAchievements() { HistoryApi::ChangeTo<AchievementsScene>(); }

void AchievementsScene::Refresh() {
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const auto at = services::LocalGameServices::UnlockedAt(services::AchievementKeys::ALL[i].name);
    if (row.unlocked) row.unlocked->SetActive(at.has_value());
    if (row.locked) row.locked->SetActive(!at.has_value());
    if (row.group) row.group->alpha = at ? 1.0f : 0.55f;
    // The day as year-month-day reads the same in every language.
    if (row.date) row.date->text = at && at->year > 1 ? at->ToString().substr(0, 10) : "";
  }
  if (countText)
    countText->text = audio::LanguageSettings::Format(
        "{0} OF {1} UNLOCKED", {std::to_string(services::LocalGameServices::UnlockedCount()),
                                std::to_string(services::AchievementKeys::ALL.size())});
}

void AchievementsScene::UI_Achievements_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::Previous<PauseScene_GameServices>();
}

}  // namespace mavrel::ui
