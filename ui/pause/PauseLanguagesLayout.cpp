// The languages page: one button per language the game speaks, each named as its speakers name
// it, the one spoken now marked.
#include <algorithm>
#include <string>
#include <vector>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "core/LanguageMessages.h"
#include "ui/pause/PauseMenuButtons.h"
#include "ui/pause/PauseScene.h"
#include "ui/kit/ScenePanel.h"
#include "ui/pause/PauseBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

namespace {

constexpr float COLUMN_Y = 1000;
constexpr engine::Vec2 BUTTON{640, 140};

// Upper case for the Latin letters the language names use (ASCII and the Latin-1 block).
std::string Upper(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 32);
    // U+00E0..U+00FE (but U+00F7, the division sign) are C3 A0..BE; their capitals C3 80..9E.
    if (c == 0xC3 && i + 1 < out.size()) {
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
      ++i;
    }
  }
  return out;
}

void (*OperationOf(int language))() {
  using L = audio::LanguageSettings;
  using B = LanguagesMenuButtonsBehaviour;
  switch (language) {
    case L::DANISH: return &B::UI_Language_Danish;
    case L::ENGLISH: return &B::UI_Language_English;
    case L::FINNISH: return &B::UI_Language_Suomi;
    case L::FRENCH: return &B::UI_Language_French;
    case L::GERMAN: return &B::UI_Language_German;
    case L::PORTUGUESE: return &B::UI_Language_Portuguese;
    case L::SPANISH: return &B::UI_Language_Spanish;
    default: return nullptr;
  }
}

// Marks the button of the language spoken now: a mint button with a check.
class LanguageMarks : public engine::Component, public game::LanguageChangedMessage {
 public:
  struct Entry {
    int language;
    engine::UiImage* pill;
    engine::UiText* caption;
    engine::UiImage* check;
  };
  std::vector<Entry> entries;

  void OnStart() override { Mark(); }
  void OnLanguageChangedMessage(int) override { Mark(); }
  void Mark() {
    const int spoken = audio::LanguageSettings::getLanguage();
    for (Entry& e : entries) {
      const bool current = e.language == spoken;
      e.pill->sprite = Art(current ? "Buttons/pill_mint" : "Buttons/pill_indigo");
      e.caption->color = current ? INK_DARK : INK;
      e.check->node().SetActive(current);
    }
  }
};

}  // namespace

engine::Node& BuildPauseLanguagesScene(engine::Node& parent) {
  auto& page = AddScenePanel<PauseScene_Languages>(parent, "PauseScene_Languages");
  Node& n = page.node();
  AddShade(n);
  AddPageTop(n, "LANGUAGE", [] { LanguagesMenuButtonsBehaviour::UI_Language_BackButtonClick(); });

  struct Offered {
    int language;
    std::string name;
  };
  std::vector<Offered> offered;
  for (int language : audio::LanguageSettings::Offered()) {
    auto it = audio::Localisation::Languages().find(language);
    const std::string name = it != audio::Localisation::Languages().end() ? it->second.name
                                                                           : audio::LanguageSettings::NameOf(language);
    offered.push_back({language, Upper(name)});
  }
  std::sort(offered.begin(), offered.end(), [](const Offered& a, const Offered& b) { return a.name < b.name; });

  Node& column = AddNode(n, "Languages", {540, COLUMN_Y});
  auto& layout = column.AddComponent<engine::LayoutGroup>();
  layout.direction = engine::LayoutGroup::Direction::Vertical;
  layout.spacing = 22;
  auto& marks = column.AddComponent<LanguageMarks>();
  for (const Offered& o : offered) {
    void (*choose)() = OperationOf(o.language);
    auto& button = AddButton(column, "Language_" + audio::LanguageSettings::CodeOf(o.language), {0, 0}, BUTTON,
                             Art("Buttons/pill_indigo"), [choose] {
                               if (choose) choose();
                             });
    Node& b = button.node();
    auto& caption = AddValueText(b, "Caption", {0, -6}, {440, 80}, o.name, TITLE_SIZE, true, INK);
    auto& check = AddImage(b, "Check", {BUTTON.x / 2 - 80, -6}, {60, 60}, Art("Icons/check"), INK_DARK);
    marks.entries.push_back({o.language, b.GetComponent<engine::UiImage>(), &caption, &check});
  }
  return n;
}

}  // namespace mavrel::ui
