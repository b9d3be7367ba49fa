// The scene after the splash when a daily reward is due: the day of the player's streak in their
// language, the chest of that day, and two ways to take it: plainly, or doubled after an advert.
// The rules and both buttons' actions are DailyRewardBehaviour's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/LanguageMessages.h"
#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSparkles.h"
#include "engine/ui/UiText.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class DailyRewardScene : public TorvanePanel<DailyRewardScene>, public game::LanguageChangedMessage {
 public:
  static constexpr const char* AD_PLACEMENT = "dailyReward";
  static constexpr float AD_WAIT_SECONDS = 4;
  static constexpr const char* SLIDE_IN_STATE = "SlideInLoginRewardTexts";
  static constexpr float DAY_BOX_HEIGHT = 108;
  // The day label's box is this much wider than the label (the pill's round ends).
  static constexpr float DAY_LABEL_PADDING = 28;
  // The width of the day label's box for each streak day.
  static constexpr float DAY_BOX_WIDTHS[7] = {430, 480, 430, 470, 430, 430, 520};
  // The English day names (the keys of their translations).
  static constexpr const char* DAY_NAMES[7] = {"FIRST DAY", "SECOND DAY", "THIRD DAY", "FOURTH DAY",
                                               "FIFTH DAY", "SIXTH DAY",  "SEVENTH DAY"};
  // How a button that cannot be pressed yet shows (its group's alpha).
  static constexpr float WAITING_ALPHA = 0.4f;

  // One chest picture per streak day, in day order: the boxes that day gives (the last day of the
  // streak, after which it starts over, is crowned).
  std::vector<engine::Node*> chests;
  engine::Button* adButton = nullptr;
  engine::OpacityGroup* adButtonGroup = nullptr;
  engine::Animator* textAnim = nullptr;
  engine::Node* dayBox = nullptr;  // has the day label among its children and its own rectangle
  engine::UiSparkles* glitter = nullptr;  // around the chest while the scene shows
  // The day names by language, made when the component is created.
  std::map<int, std::string> firstDay, secondDay, thirdDay, fourthDay, fifthDay, sixthDay, seventhDay;

  void OnCreate() override;
  // The chest picture of a streak day: day - 1 for days 1 to 7, -1 for any other day.
  static int ChestOf(int streakDay);
  void EnableChest();
  // Shows exactly the chest at `index`.
  void SetPriceVisibilities(int index);
  void SetDayName();
  void OnAdReady(const std::string& placementId);
  void OnAdTimeout(const std::string& placementId);
  void OnLanguageChangedMessage(int) override { SetDayName(); }

  // Bound to the buttons.
  static void UI_DailyReward_Take();
  static void UI_DailyReward_WatchAd();

 protected:
  void BeforeDisplay() override;
  void AfterHide() override {
    if (glitter) glitter->Stop();
  }

 private:
  const std::map<int, std::string>* DayTable(int streakDay) const;
  static int StreakDay();
};

}  // namespace mavrel::ui
