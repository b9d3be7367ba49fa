// The daily puzzle's result: the date, the moves against the fewest possible ("PERFECT" when they
// are equal), the time, the streak of days played, and whether the play was the day's scored
// attempt or an unscored replay. SHARE puts the day's scored result on the clipboard as a line that
// gives nothing of the puzzle away; REPLAY plays the same board again, unscored; MENU goes back to
// the mode menu.
#pragma once

#include <string>

#include "core/LanguageMessages.h"
#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/UiText.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class DailyResultScene : public TorvanePanel<DailyResultScene>, public game::LanguageChangedMessage {
 public:
  static constexpr const char* SLIDE_IN_STATE = "SlideInDailyResultTexts";

  engine::Animator* headingAnim = nullptr;
  PressGuard* pressGuard = nullptr;
  engine::UiText* dateText = nullptr;
  engine::UiText* verdictText = nullptr;  // "PERFECT!" or "SOLVED!"
  engine::UiText* movesText = nullptr;    // "7 MOVES · BEST 5"
  engine::UiText* timeText = nullptr;     // "0:41"
  engine::UiText* streakText = nullptr;   // "DAY STREAK: 3"
  engine::UiText* scoredText = nullptr;   // "SCORED" or "REPLAY · NOT SCORED"
  engine::UiText* shareNote = nullptr;    // what SHARE did
  engine::Node* shareButton = nullptr;    // shown while the day has a scored result to share

  // The texts for the game just finished, in the player's language.
  void Refresh();
  void OnLanguageChangedMessage(int) override { Refresh(); }

  // The line SHARE puts on the clipboard: the day's scored result; empty while it has none.
  static std::string ShareLine();

  // Buttons.
  void UI_DailyResult_ShareButton();
  static void UI_DailyResult_ReplayButton();
  static void UI_DailyResult_MenuButton();

 protected:
  void BeforeDisplay() override;

 private:
  std::string noteKey_;  // what the share note says ("" for nothing)
};

}  // namespace mavrel::ui
