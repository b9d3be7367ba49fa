// A one-line text field: it takes the keyboard when pressed, shows a caret and a selection, and edits
// its text with typing and the editing keys.
//
// A press on the field gives it the keyboard and selects all its text, so that typing replaces it; a
// press on a field that already has the keyboard puts the caret at the end; a press anywhere else takes
// the keyboard away. One field has the keyboard at a time. While it has it, the field asks the backend
// for typed text (InputState::textInputWanted) and applies the frame's text edits in order: typed text
// replaces the selection or goes in at the caret; Left, Right, Home and End move the caret (with Shift
// they extend the selection); Backspace and Delete delete; Ctrl+A selects all; Enter submits and lets
// go of the keyboard.
//
// Text longer than the field scrolls sideways to keep the caret in view, and stays so when the field
// lets go of the keyboard (SetText leaves the caret, and so the view, at the end).
//
// Typing that does not fit changes nothing and is refused with a message (`onRefused`, LastRefusal):
// anything but 0 to 9 in a field that accepts digits only, control characters, and text that would
// make the field longer than `maxLength` characters. Positions in the text are byte offsets on
// character boundaries (the text is UTF-8).
//
// The field is a button for hit testing, so opacity groups and clips govern its presses as they do a
// button's; it reads the press in its OnUpdate, after the UiEventSystem, which must be registered
// before it (the event system lives on a node made before the scenes).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/TextInput.h"
#include "engine/ui/Ui.h"

namespace mavrel::engine {

class TextField : public Button {
 public:
  enum class Accepts { AnyText, Digits };

  // Typing the field did not take, and why.
  struct Refusal {
    enum class Reason { NotADigit, NotText, TooLong };
    Reason reason = Reason::NotADigit;
    std::string typed;      // what was typed
    std::size_t maxLength = 0;
    bool digits = false;    // the field accepts digits only
    // What to tell the player, e.g. `ONLY DIGITS 0-9: "a" REFUSED` or `AT MOST 2 DIGITS: "7" REFUSED`.
    std::string Message() const;
  };

  Accepts accepts = Accepts::AnyText;
  std::size_t maxLength = 0;  // characters; 0 for no limit
  std::string placeholder;    // shown, dimmed, while the field is empty and without the keyboard

  float fontSize = 44;  // canvas units
  bool bold = false;
  TextAlign align = TextAlign::Left;  // where text that fits stands; longer text scrolls to the caret
  float padding = 22;                 // canvas units between the edges and the text
  float cornerRadius = 18;
  Color textColor{1, 1, 1, 1};
  Color placeholderColor{1, 1, 1, 0.45f};
  Color background = Color::Hex(0x171a46);
  Color focusOutline = Color::Hex(0xffc145);
  Color selectionColor = Color::Hex(0x5ab8ff, 0.45f);
  Color caretColor{1, 1, 1, 1};

  // After every frame whose edits changed the text, with the new text.
  std::function<void(const std::string&)> onChanged;
  // Enter, with the text; the field has let go of the keyboard.
  std::function<void(const std::string&)> onSubmit;
  // Typing refused, with the reason.
  std::function<void(const Refusal&)> onRefused;

  TextField();

  const std::string& Text() const { return text_; }
  // Replaces the text (cut to `maxLength`), caret at its end, nothing selected; calls no callback.
  void SetText(std::string text);

  bool HasKeyboard() const;
  void TakeKeyboard();
  void ReleaseKeyboard();

  std::size_t Caret() const { return caret_; }
  std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::string_view SelectedText() const;
  void SelectAll();
  // The last typing refused since the field was made, if any.
  const std::optional<Refusal>& LastRefusal() const { return lastRefusal_; }

  // Applies one edit as if it came from the keyboard (the field need not have the keyboard); true when
  // the text changed.
  bool Apply(const TextEdit& edit);

  void OnUpdate() override;
  void OnRender(RenderContext& ctx) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Insert(std::string_view typed);
  void EraseSelection();
  void Refuse(Refusal::Reason reason, std::string_view typed);
  void MoveCaret(std::size_t to, bool extend);
  void Touched();

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;  // the other end of the selection; equal to caret_ when nothing is selected
  std::optional<Refusal> lastRefusal_;
  double blinkFrom_ = 0;    // the caret shows steadily for a moment after each edit
  float scroll_ = 0;        // output pixels the text is moved left so the caret stays in view
};

}  // namespace mavrel::engine
