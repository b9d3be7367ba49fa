#include "audio/TranslatedText.h"

#include <algorithm>
#include <cctype>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "engine/Node.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"

namespace mavrel::audio {

namespace {
bool HasLetter(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}
}  // namespace

TranslatedText* TranslatedText::Attach(engine::UiText& label) {
  if (!HasLetter(label.text)) return nullptr;
  if (auto* existing = label.node().GetComponent<TranslatedText>()) return existing;
  auto& t = label.node().AddComponent<TranslatedText>();
  t.text = &label;
  return &t;
}

void TranslatedText::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  if (!text) text = node().GetComponent<engine::UiText>();
  if (!text) return;
  original.content = text->text;
  if (setParentWidth && node().Parent()) {
    if (!parentRect) parentRect = node().Parent()->GetComponent<engine::UiElement>();
    if (parentRect) original.parentWidth = parentRect->size.x;
  }
  if (translations.empty()) {
    for (const auto& [language, content] : Localisation::Table(original.content)) {
      if (language == LanguageSettings::ENGLISH) continue;  // the authored text is the English one
      translations.push_back({language, content, original.parentWidth});
    }
  }
}

const std::string& TranslatedText::Key() const {
  if (!prepared_ && text) return text->text;
  return original.content;
}

void TranslatedText::OnStart() {
  Prepare();
  updateComponent();
}

const TranslatedString& TranslatedText::getTranslation() const {
  const int language = LanguageSettings::getLanguage();
  for (const TranslatedString& t : translations)
    if (t.language == language) return t;
  return original;
}

void TranslatedText::updateComponent() {
  Prepare();
  if (!text) return;
  const TranslatedString& t = getTranslation();
  if (setParentWidth && parentRect) parentRect->size.x = t.parentWidth;
  text->text = t.content;
}

void TranslatedText::OnLanguageChangedMessage(int) { updateComponent(); }

}  // namespace mavrel::audio
