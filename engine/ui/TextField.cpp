#include "engine/ui/TextField.h"

#include <cmath>
#include <cstdio>

#include "engine/Context.h"
#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

namespace mavrel::engine {
namespace {

// The field that has the keyboard in this game.
struct KeyboardOwner {
  TextField* field = nullptr;
};

KeyboardOwner* Owner() {
  Context* context = Context::CurrentOrNull();
  return context ? &context->Get<KeyboardOwner>() : nullptr;
}

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t NextBoundary(const std::string& s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && Continuation(s[i])) ++i;
  return i;
}

std::size_t PreviousBoundary(const std::string& s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && Continuation(s[i])) --i;
  return i;
}

std::size_t Characters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += Continuation(c) ? 0 : 1;
  return n;
}

// Well-formed UTF-8 (and, when asked, without control characters).
bool WellFormed(std::string_view s, bool plain) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if (!Continuation(s[i + k])) return false;
    if (plain && length == 1 && (lead < 0x20 || lead == 0x7F)) return false;
    i += length;
  }
  return true;
}

// The typed text as a message shows it: control bytes (and every byte of malformed text) escaped, at
// most a dozen characters.
std::string Shown(std::string_view typed) {
  constexpr std::size_t MOST = 12;
  const bool wellFormed = WellFormed(typed, false);
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const auto c = static_cast<unsigned char>(typed[i]);
    const bool escaped = c < 0x20 || c == 0x7F || (!wellFormed && c >= 0x80);
    if ((escaped || !Continuation(typed[i])) && ++characters > MOST) {
      out += "...";
      break;
    }
    if (escaped) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    } else {
      out += typed[i];
    }
  }
  return out;
}

bool PressBegan(const InputState& in) {
  if (in.mouse.pressed[0]) return true;
  for (const Touch& t : in.touches)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

Color Faded(Color c, float opacity) { return c.WithAlpha(c.a * opacity); }

}  // namespace

std::string TextField::Refusal::Message() const {
  const std::string quoted = "\"" + Shown(typed) + "\" REFUSED";
  switch (reason) {
    case Reason::NotADigit: return "ONLY DIGITS 0-9: " + quoted;
    case Reason::NotText: return "NOT TEXT: " + quoted;
    case Reason::TooLong:
      return "AT MOST " + std::to_string(maxLength) + (digits ? " DIGIT" : " CHARACTER") + (maxLength == 1 ? "" : "S") +
             ": " + quoted;
  }
  return quoted;
}

TextField::TextField() { pressedScale = 1; }

void TextField::SetText(std::string text) {
  if (maxLength > 0 && Characters(text) > maxLength) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < maxLength; ++n) end = NextBoundary(text, end);
    text.resize(end);
  }
  text_ = std::move(text);
  caret_ = anchor_ = text_.size();
}

bool TextField::HasKeyboard() const {
  const KeyboardOwner* owner = Owner();
  return owner && owner->field == this;
}

void TextField::TakeKeyboard() {
  KeyboardOwner* owner = Owner();
  if (!owner || owner->field == this) return;
  if (owner->field) owner->field->ReleaseKeyboard();
  owner->field = this;
  scene().input().textInputWanted = true;
  Touched();
}

void TextField::ReleaseKeyboard() {
  KeyboardOwner* owner = Owner();
  if (!owner || owner->field != this) return;
  owner->field = nullptr;
  scene().input().textInputWanted = false;
  anchor_ = caret_;
}

std::string_view TextField::SelectedText() const {
  return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextField::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void TextField::Touched() { blinkFrom_ = time().realtimeSinceStartup; }

void TextField::Refuse(Refusal::Reason reason, std::string_view typed) {
  lastRefusal_ = Refusal{reason, std::string(typed), maxLength, accepts == Accepts::Digits};
  if (onRefused) onRefused(*lastRefusal_);
}

void TextField::EraseSelection() {
  const std::size_t from = SelectionStart();
  text_.erase(from, SelectionEnd() - from);
  caret_ = anchor_ = from;
}

bool TextField::Insert(std::string_view typed) {
  if (accepts == Accepts::Digits) {
    for (char c : typed) {
      if (c < '0' || c > '9') {
        Refuse(Refusal::Reason::NotADigit, typed);
        return false;
      }
    }
  } else if (!WellFormed(typed, true)) {
    Refuse(Refusal::Reason::NotText, typed);
    return false;
  }
  if (maxLength > 0 && Characters(text_) - Characters(SelectedText()) + Characters(typed) > maxLength) {
    Refuse(Refusal::Reason::TooLong, typed);
    return false;
  }
  EraseSelection();
  text_.insert(caret_, typed);
  caret_ = anchor_ = caret_ + typed.size();
  return true;
}

void TextField::MoveCaret(std::size_t to, bool extend) {
  caret_ = to;
  if (!extend) anchor_ = caret_;
}

bool TextField::Apply(const TextEdit& edit) {
  using Kind = TextEdit::Kind;
  Touched();
  const bool selected = caret_ != anchor_;
  switch (edit.kind) {
    case Kind::Type:
      return !edit.text.empty() && Insert(edit.text);
    case Kind::Backspace:
    case Kind::Delete:
      if (!selected) {
        if (edit.kind == Kind::Backspace ? caret_ == 0 : caret_ == text_.size()) return false;
        anchor_ = edit.kind == Kind::Backspace ? PreviousBoundary(text_, caret_) : NextBoundary(text_, caret_);
      }
      EraseSelection();
      return true;
    case Kind::Left:
      MoveCaret(selected && !edit.extend ? SelectionStart() : PreviousBoundary(text_, caret_), edit.extend);
      return false;
    case Kind::Right:
      MoveCaret(selected && !edit.extend ? SelectionEnd() : NextBoundary(text_, caret_), edit.extend);
      return false;
    case Kind::Home:
      MoveCaret(0, edit.extend);
      return false;
    case Kind::End:
      MoveCaret(text_.size(), edit.extend);
      return false;
    case Kind::SelectAll:
      SelectAll();
      return false;
    case Kind::Submit:
      ReleaseKeyboard();
      if (onSubmit) onSubmit(text_);
      return false;
  }
  return false;
}

void TextField::OnUpdate() {
  InputState& in = scene().input();
  if (PressBegan(in)) {
    if (!Pressed()) {
      ReleaseKeyboard();
    } else if (!HasKeyboard()) {
      TakeKeyboard();
      SelectAll();
    } else {
      MoveCaret(text_.size(), false);
      Touched();
    }
  }
  if (!HasKeyboard()) return;
  in.textInputWanted = true;
  bool changed = false;
  for (const TextEdit& edit : in.textEdits) {
    changed = Apply(edit) || changed;
    if (!HasKeyboard()) break;  // submitted: what follows is not for this field
  }
  if (changed && onChanged) onChanged(text_);
}

void TextField::OnDisable() {
  Button::OnDisable();
  ReleaseKeyboard();
}

void TextField::OnDestroy() {
  KeyboardOwner* owner = Owner();
  if (owner && owner->field == this) {
    owner->field = nullptr;
    scene().input().textInputWanted = false;
  }
}

void TextField::OnRender(RenderContext& ctx) {
  const float opacity = ctx.opacity;
  if (opacity <= 0) return;
  Renderer& r = ctx.renderer;
  const float s = ctx.canvasScale * node().transform().LossyScale().y;
  const Rect box = ctx.CanvasToScreen(CanvasRect());
  const bool keyboard = HasKeyboard();
  if (keyboard) {
    r.FillRoundedRect(box, cornerRadius * s, Faded(focusOutline, opacity));
    const float rim = 4 * s;
    r.FillRoundedRect({box.x + rim, box.y + rim, box.w - 2 * rim, box.h - 2 * rim}, std::max(0.0f, cornerRadius - 4) * s,
                      Faded(background, opacity));
  } else {
    r.FillRoundedRect(box, cornerRadius * s, Faded(background, opacity));
  }
  const Rect inner{box.x + padding * s, box.y, std::max(0.0f, box.w - 2 * padding * s), box.h};
  const TextStyle style{fontSize * s, bold};
  if (text_.empty() && !keyboard) {
    if (!placeholder.empty()) r.DrawText(placeholder, style, inner, align, Faded(placeholderColor, opacity));
    return;
  }
  // Text longer than the field scrolls to keep the caret in view; without the keyboard it stays where
  // the caret left it (the end, after SetText).
  const float width = text_.empty() ? 0 : r.MeasureText(text_, style).x;
  const auto offset = [&](std::size_t i) { return i == 0 ? 0.0f : r.MeasureText(std::string_view(text_).substr(0, i), style).x; };
  const float caretX = offset(caret_);
  float start = inner.x;
  if (width <= inner.w) {
    scroll_ = 0;
    if (align == TextAlign::Center) start += (inner.w - width) / 2;
    else if (align == TextAlign::Right) start += inner.w - width;
  } else {
    scroll_ = std::clamp(scroll_, caretX - inner.w, caretX);
    scroll_ = std::clamp(scroll_, 0.0f, width - inner.w);
    start -= scroll_;
  }
  if (!keyboard) {
    r.PushClip(inner);
    r.DrawText(text_, style, {start, inner.y, width, inner.h}, TextAlign::Left, Faded(textColor, opacity));
    r.PopClip();
    return;
  }
  const float lineHeight = fontSize * s * 1.2f;
  const float top = box.y + (box.h - lineHeight) / 2;
  // The caret may stand just past the last character: the clip leaves it room.
  const float caretWidth = std::max(2.0f, 3 * s);
  r.PushClip({inner.x - caretWidth, inner.y, inner.w + 2 * caretWidth, inner.h});
  if (caret_ != anchor_) {
    const float x0 = offset(SelectionStart()), x1 = offset(SelectionEnd());
    r.FillRect({start + x0, top, x1 - x0, lineHeight}, Faded(selectionColor, opacity));
  }
  if (!text_.empty()) r.DrawText(text_, style, {start, inner.y, width, inner.h}, TextAlign::Left, Faded(textColor, opacity));
  const double since = time().realtimeSinceStartup - blinkFrom_;
  if (std::fmod(since, 1.0) < 0.6) r.FillRect({start + caretX - caretWidth / 2, top, caretWidth, lineHeight}, Faded(caretColor, opacity));
  r.PopClip();
}

}  // namespace mavrel::engine
