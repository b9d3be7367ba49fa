#include "ui/loot/DailyRewardScene.h"

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "engine/Log.h"
#include "progress/DailyRewardBehaviour.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "services/AdvertService.h"

namespace mavrel::ui {

void DailyRewardScene::OnCreate() {
  TorvanePanel::OnCreate();
  audio::Localisation::EnsureLoaded();
  std::map<int, std::string>* tables[7] = {&firstDay, &secondDay, &thirdDay, &fourthDay,
                                           &fifthDay, &sixthDay,  &seventhDay};
  for (int i = 0; i < 7; ++i) *tables[i] = audio::Localisation::Table(DAY_NAMES[i]);
}

int DailyRewardScene::ChestOf(int streakDay) { return streakDay >= 1 && streakDay <= 7 ? streakDay - 1 : -1; }

int DailyRewardScene::StreakDay() {
  return progress::DailyRewardBehaviour::IsInstantiated() ? progress::DailyRewardBehaviour::Instance().GetDailyStreak() : 0;
}

void DailyRewardScene::BeforeDisplay() {
  if (textAnim && textAnim->HasState(SLIDE_IN_STATE)) textAnim->Play(SLIDE_IN_STATE);
  if (glitter) glitter->Play();
  if (adButton) {
    adButton->interactable = false;
    // Where adverts are not supported the button is never offered.
    adButton->node().SetActive(services::AdvertService::Current().IsSupported());
  }
  if (adButtonGroup) adButtonGroup->alpha = WAITING_ALPHA;
  EnableChest();
  SetDayName();
  if (progress::GameAdsControllerBehaviour::IsInstantiated())
    progress::GameAdsControllerBehaviour::Instance().RequestAd(
        AD_PLACEMENT, AD_WAIT_SECONDS, [this](const std::string& p) { OnAdReady(p); },
        [this](const std::string& p) { OnAdTimeout(p); });
}

void DailyRewardScene::EnableChest() {
  const int chest = ChestOf(StreakDay());
  if (chest >= 0) SetPriceVisibilities(chest);
}

void DailyRewardScene::SetPriceVisibilities(int index) {
  for (size_t i = 0; i < chests.size(); ++i)
    if (chests[i]) chests[i]->SetActive(static_cast<int>(i) == index);
}

const std::map<int, std::string>* DailyRewardScene::DayTable(int streakDay) const {
  const std::map<int, std::string>* tables[7] = {&firstDay, &secondDay, &thirdDay, &fourthDay,
                                                 &fifthDay, &sixthDay,  &seventhDay};
  return streakDay >= 1 && streakDay <= 7 ? tables[streakDay - 1] : nullptr;
}

void DailyRewardScene::SetDayName() {
  const int day = StreakDay();
  const std::map<int, std::string>* table = DayTable(day);
  if (!table || !dayBox) return;
  const std::string name = audio::LanguageSettings::GetByLanguage(*table, DAY_NAMES[day - 1]);
  const float width = DAY_BOX_WIDTHS[day - 1];
  if (auto* box = dayBox->GetComponent<engine::UiImage>()) box->size = {width, DAY_BOX_HEIGHT};
  if (auto* label = dayBox->GetComponentInChildren<engine::UiText>()) {
    label->text = name;
    label->size.x = width - DAY_LABEL_PADDING;
  }
}

void DailyRewardScene::OnAdReady(const std::string&) {
  if (adButton) adButton->interactable = true;
  if (adButtonGroup) adButtonGroup->alpha = 1;
}

void DailyRewardScene::OnAdTimeout(const std::string&) { engine::Log::Info("Ad timed out"); }

void DailyRewardScene::UI_DailyReward_Take() {
  if (progress::DailyRewardBehaviour::IsInstantiated())
    progress::DailyRewardBehaviour::Instance().UI_GiveRewardAndMoveToLootScene();
}

void DailyRewardScene::UI_DailyReward_WatchAd() {
  if (progress::DailyRewardBehaviour::IsInstantiated())
    progress::DailyRewardBehaviour::Instance().UI_ShowAdForDoubleReward();
}

}  // namespace mavrel::ui
