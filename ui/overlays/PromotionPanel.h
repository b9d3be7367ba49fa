// The desktop stand-in for a rewarded video: a panel over every screen that shows the game's own
// promotion for a few seconds (a picture of a sequence the player has not reached yet, or a tip)
// with a bar of the time left and, after a moment, a skip button. It tells the advert service
// Finished when it ran to its end and Skipped when the player closed it. Times are real seconds of
// the frame loop, so a headless run (fixed step) plays it the same way every time.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "services/DesktopAdvertService.h"

namespace mavrel::ui {

class PromotionPanel : public engine::Component, public services::PromotionPresenter {
 public:
  static constexpr float DURATION = 5.0f;
  static constexpr float SKIP_AFTER = 2.0f;
  static constexpr float FADE_SECONDS = 0.25f;
  // The tips shown when every sequence has been reached (keys of the language tables).
  static constexpr const char* TIPS[] = {
      "SPEND A TIME CARD WHEN THE CLOCK RUNS LOW",
      "COME BACK EVERY DAY FOR A BIGGER REWARD",
      "HARD SEQUENCES GIVE BETTER BOXES",
      "HOLD THE SCREEN TO OPEN BOXES FASTER",
  };

  engine::Node* panel = nullptr;          // shown while a promotion runs
  engine::OpacityGroup* group = nullptr;  // its fade
  engine::Node* pictureGroup = nullptr;   // the picture of a sequence not reached
  engine::UiImage* picture = nullptr;
  engine::UiText* pictureCaption = nullptr;
  engine::Node* tipGroup = nullptr;       // or a tip
  engine::UiText* tipLines[2] = {nullptr, nullptr};
  engine::UiImage* timeBar = nullptr;     // shrinks towards its left end as the time runs out
  float timeBarWidth = 0;
  float timeBarLeft = 0;                  // its left end, in its parent's units
  engine::Button* skipButton = nullptr;

  void OnCreate() override { services::PromotionPresenter::Set(this); }
  void OnDestroy() override;
  void OnUpdate() override;

  void Present(const std::string& placement, std::function<void(services::ShowResult)> done) override;
  // Bound to the skip button.
  void UI_Promotion_Skip();

  bool Showing() const { return static_cast<bool>(done_); }
  // The sequence whose picture is shown, or 0 while a tip is.
  int ShownSequence() const { return shownSequence_; }
  // Promotions shown so far in this game (the next content follows from it).
  int Shows() const { return shows_; }

 private:
  void ChooseContent();
  // The bar at `left` (1 full, 0 empty) of its width.
  void SetTimeBar(float left);
  void End(services::ShowResult result);
  std::function<void(services::ShowResult)> done_;
  float elapsed_ = 0;
  int shows_ = 0;
  unsigned tips_ = 0;  // tips shown so far
  int shownSequence_ = 0;
};

}  // namespace mavrel::ui
