// Practice's gallery: the thumbnails of every picture the player has solved (the first picture
// before any), each with its fewest moves and fastest time from the solve records, and under them
// the difficulties the chosen picture has; a difficulty starts practice of that picture on one of
// its shuffles of that difficulty. The back button returns to the mode menu.
#pragma once

#include <string>
#include <vector>

#include "core/LanguageMessages.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class PracticeSelectScene : public TorvanePanel<PracticeSelectScene>, public game::LanguageChangedMessage {
 public:
  // Cards for this many pictures are made once; the gallery fills them in when it shows.
  static constexpr int MAX_CARDS = 90;
  static constexpr int MAX_DIFFICULTY = 9;
  // The cards stand three to a row.
  static constexpr float CARD_PITCH_X = 320;
  static constexpr float CARD_PITCH_Y = 370;

  struct Card {
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    engine::UiImage* thumbnail = nullptr;
    engine::UiImage* frame = nullptr;  // lit on the chosen card
    engine::UiText* number = nullptr;
    engine::UiText* record = nullptr;
    int picture = 0;
  };
  std::vector<Card> cards;
  // The difficulty buttons, 1 to MAX_DIFFICULTY; those the chosen picture lacks are hidden.
  std::vector<engine::Button*> difficulties;
  engine::UiImage* content = nullptr;  // the scrolled panel the cards stand on
  int chosen = 0;  // the chosen picture

  // The pictures offered, ascending: every picture solved, or the first picture before any.
  static std::vector<int> Offered();
  // "12 MOVES · 0:41" for a picture's records, or "NOT SOLVED YET".
  static std::string RecordLine(int picture);
  // The cards as the records stand now, the chosen picture kept when it is still offered.
  void Refresh();
  void Choose(int picture);
  // Practice of the chosen picture at `difficulty`.
  void Start(int difficulty);
  void OnLanguageChangedMessage(int) override { Refresh(); }

  static void UI_PracticeSelect_BackButtonClick();

 protected:
  void BeforeDisplay() override { Refresh(); }
};

}  // namespace mavrel::ui
