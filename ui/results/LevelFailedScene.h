// The scene after a failed sequence: restart or back to the menu, and the wood box that an advert
// would give as a consolation (faded, with the time left, while the sequence's reward cools down).
#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Clock.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSparkles.h"
#include "engine/ui/UiText.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class LevelFailedScene : public TorvanePanel<LevelFailedScene> {
 public:
  static constexpr const char* AD_PLACEMENT = "sequenceFailed";
  static constexpr float AD_WAIT_SECONDS = 5;
  static constexpr const char* SLIDE_IN_STATE = "SlideInLevelFailedTexts";
  // States of the reward animation.
  static constexpr const char* REWARD_REST_STATE = "Rest";
  static constexpr const char* REWARD_PLAY_STATE = "Reward";

  engine::Animator* levelCompletedTextsAnim = nullptr;
  // Holds the buttons back until the scene has stood a moment.
  PressGuard* pressGuard = nullptr;
  engine::UiSparkles* lootBoxGlitter = nullptr;
  engine::UiImage* boxLid = nullptr;
  engine::UiImage* boxBottom = nullptr;
  engine::Animator* rewardAnimation = nullptr;
  engine::UiText* coolDownText = nullptr;
  engine::UiText* parLine = nullptr;  // the pictures solved before the end, against their best
  engine::Node* coolDownCaption = nullptr;  // shown with the time left
  engine::Button* adButton = nullptr;

  // Whether the current sequence's reward was over when the scene was last shown.
  bool CoolDownDone() const { return coolDownDone_; }

  void OnAdReady(const std::string& placement);
  void OnAdTimeout(const std::string& placement);
  void UI_LevelFailed_WatchAdButton();
  static void UI_LevelFailed_MenuButton();
  static void UI_LevelFailed_RestartButton();

 protected:
  void BeforeDisplay() override;
  void AfterDisplay() override;
  void BeforeHide() override;
  void AfterHide() override;

 private:
  void SetLootBoxImages(const engine::DateTime& end);
  bool coolDownDone_ = true;
};

}  // namespace mavrel::ui
