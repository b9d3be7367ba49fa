// The scene after a completed sequence or a finished move challenge: its heading slides in over the
// score panel's boxes. A challenge's heading says whether it was passed or how many shapes were
// solved before the moves ran out; a survival run's, the pictures it solved and the best run (a new
// best says so, beside the best it beat). Under them, the moves the game's pictures took against
// the fewest possible ("9 MOVES · BEST 6", or "PERFECT"), and a button to watch a best solution of
// the last picture solved.
#pragma once

#include "engine/Animation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

// Shows on `line` the moves the game's solved pictures took against the fewest possible, taken
// together ("9 MOVES · BEST 6", "PERFECT" in amber); hidden when no picture's best is known.
void ShowPar(engine::UiText* line);

class LevelCompletedScene : public TorvanePanel<LevelCompletedScene> {
 public:
  static constexpr const char* SLIDE_IN_STATE = "SlideInLevelCompletedTexts";
  engine::Animator* levelCompletedTextsAnim = nullptr;
  // Holds the buttons back until the scene has stood a moment.
  PressGuard* pressGuard = nullptr;
  // The heading's texts for a sequence, and those a move challenge or a survival run (the
  // pictures it solved) shows in their place.
  engine::Node* sequenceTitle = nullptr;
  engine::Node* sequenceLine = nullptr;
  engine::UiText* challengeTitle = nullptr;
  engine::UiText* challengeLine = nullptr;
  engine::UiText* runLine = nullptr;
  engine::UiText* runBestLine = nullptr;
  engine::UiText* parLine = nullptr;
  // Stands under the claim button, or above it while the advert's button takes that place.
  engine::Button* watchButton = nullptr;
  engine::Button* doubleButton = nullptr;
  static constexpr float WATCH_Y = 1720, WATCH_Y_BESIDE_ADVERT = 1330;

  void OnLateUpdate() override;

 protected:
  void BeforeDisplay() override;
  void BeforeHide() override;
  void AfterHide() override;

 private:
  void ShowHeading();
};

}  // namespace mavrel::ui
