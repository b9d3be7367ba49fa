// The splash: the game's name and logo, and an invitation to touch that appears after a moment.
#pragma once

#include "engine/Animation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class StartSplashScene : public TorvanePanel<StartSplashScene> {
 protected:
  // The splash is shown without a fade every time.
  void BeforeDisplay() override { skipFadeIn = true; }
};

// The touch-to-continue control: inert and invisible for 2.7 s of real time, then the text fades
// in over 0.5 s, starts blinking, and a touch anywhere, or any key, goes on to the menus.
class TouchToContinue : public engine::Component {
 public:
  static constexpr float APPEAR_DELAY = 2.7f;
  static constexpr float FADE_SECONDS = 0.5f;

  engine::Button* touchArea = nullptr;
  engine::UiText* continueText = nullptr;
  engine::Animator* blinkAnimation = nullptr;

  void OnStart() override;
  // A key goes on as a touch does.
  void OnUpdate() override;
  // Bound to the touch area.
  void ShowLevelSelect();

 private:
  static engine::Routine Appear(TouchToContinue* self);
};

}  // namespace mavrel::ui
