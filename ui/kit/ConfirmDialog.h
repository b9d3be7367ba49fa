// A question over a scene that needs a second, deliberate press: a shade that shields the scene,
// a card with a title and a few sentences (each from its own line, broken to fit the card), a
// confirm button and a cancel button. The confirm button
// only takes a press once the dialog has been open for `armDelay` seconds, so a double tap on what
// opened it lands on nothing (or on cancel, when the layout puts cancel there).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/LanguageMessages.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiWrappedText.h"

namespace mavrel::ui {

class ConfirmDialog : public engine::Component, public game::LanguageChangedMessage {
 public:
  static constexpr float FADE_SECONDS = 0.15f;

  engine::Button* confirmButton = nullptr;
  engine::Button* cancelButton = nullptr;
  engine::OpacityGroup* group = nullptr;
  engine::OpacityGroup* confirmGroup = nullptr;  // dimmed until armed
  // The sentences under the title (English texts, keys of the language tables), in the player's
  // language one under the other, each broken between words to fit.
  engine::UiWrappedText* body = nullptr;
  std::vector<std::string> bodyKeys;
  float armDelay = 0.6f;
  std::function<void()> onConfirm;

  // Shows the dialog (its node active) and gives the keyboard focus to cancel.
  void Open();
  // Hides it without confirming.
  void Close();
  bool IsOpen() const { return open_; }
  bool Armed() const { return open_ && openFor_ >= armDelay; }

  void OnStart() override { ShowBody(); }
  void OnUpdate() override;
  void OnLanguageChangedMessage(int) override { ShowBody(); }
  void OnDestroy() override;
  void Confirm();

  // The open dialog of the running game, if any (the back key closes it).
  static ConfirmDialog* Current();

 private:
  void ShowBody();
  bool open_ = false;
  float openFor_ = 0;
};

// The dialog's texts (English, translated by the labels); the lines may be left out.
struct ConfirmDialogTexts {
  const char* title;
  const char* line1;
  const char* line2;
  const char* confirm;
  const char* cancel;
};

// Builds a closed dialog under `parent` (a scene node), its card centred at `cardY`, with the
// confirm button at `confirmY` and cancel at `cancelY`, both inside the card.
ConfirmDialog& BuildConfirmDialog(engine::Node& parent, const char* name, const ConfirmDialogTexts& texts, float cardY,
                                  float cardHeight, float confirmY, float cancelY);

}  // namespace mavrel::ui
