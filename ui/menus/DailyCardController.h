// The mode menu's daily puzzle card: today's date on its calendar page, the streak of days played
// or, once today's puzzle is solved, its result; its play button starts the day's scored attempt,
// or an unscored replay once that is spent (the button then shows the replay arrow).
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class DailyCardController : public engine::Component {
 public:
  engine::UiText* dayText = nullptr;     // the day of the month, large
  engine::UiText* dateText = nullptr;    // "2026-12-29"
  engine::UiText* recordText = nullptr;  // the streak, or today's result
  engine::Node* solvedBadge = nullptr;   // shown once today's puzzle is solved
  engine::UiImage* playIcon = nullptr;   // play, or replay once today's attempt is spent

  // Keeps the card in step with the store, the date and the player's language.
  void OnUpdate() override;
  void Refresh();

  // The play button: the daily puzzle of today's date (construct, initialise, new game, start).
  static void UI_OnDailyModeSelected();

 private:
  std::string shownDate_;
  uint64_t shownChanges_ = UINT64_MAX;
  int shownLanguage_ = -1;
};

}  // namespace mavrel::ui
