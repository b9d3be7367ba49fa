// A mode card that shows the player's record on its face (survival's best run, practice's
// pictures solved) and starts its mode from its play button.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class ModeRecordCardController : public engine::Component {
 public:
  // The label that shows the record, and the text it is shown in ("BEST RUN: {0}", translated).
  engine::UiText* recordText = nullptr;
  std::string recordFormat;
  // Reads the record from the store.
  std::function<int()> readRecord;

  // Keeps the label in step with the stored record and the player's language.
  void OnUpdate() override;
  // The label's text now.
  void Refresh();

  // Play buttons: a new game of that mode (construct, initialise, new game, start).
  static void UI_OnSurvivalModeSelected();
  static void UI_OnPracticeModeSelected();

 private:
  int shownRecord_ = -1;
  int shownLanguage_ = -1;
};

}  // namespace mavrel::ui
