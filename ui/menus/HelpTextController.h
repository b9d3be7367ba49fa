// The help area at the foot of a selection menu (modes, sequences, move challenges). Each time the
// menu has been shown it fades in with one of three things: the invitation to share the game, while
// the player has not shared (one time in four; a gold box rewards it), the invitation to rate it,
// while the player has not rated (one time in five of the rest), or else a did-you-know tip; all in
// the player's language. It fades out when the menu hides.
//
// Sharing, in its desktop form: a PNG of the player's last solved picture goes to the pictures
// folder and the share text with the game's link to the clipboard; the area says what was done,
// the gold box and the shared mark are credited together, and the box opens a moment later. Rating
// marks the player as asked and opens the game's page in the browser.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/PictureMessages.h"
#include "core/LanguageMessages.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Routine.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiText.h"

namespace mavrel::engine {
class Renderer;
}
namespace mavrel::services {
struct ShareResult;
}

namespace mavrel::ui {

class HelpTextController : public engine::Component,
                           public game::LevelCompletedMessage,
                           public game::LanguageChangedMessage {
 public:
  static constexpr int SHARE_ONE_IN = 4;
  static constexpr int RATE_ONE_IN = 5;
  static constexpr float SHOW_SECONDS = 2.5f;
  static constexpr float HIDE_SECONDS = 1.0f;
  // How long the area says what a share did before the gold box opens.
  static constexpr float NOTICE_SECONDS = 3.0f;
  // The shared picture, in pixels.
  static constexpr int PICTURE_WIDTH = 1080;
  static constexpr int PICTURE_HEIGHT = 1350;

  // The tips and trivia, in English (the keys of their translations).
  static std::vector<std::string> TipKeys();

  // What the area shows.
  enum class Item { Nothing, Share, Rate, Tip, Notice };

  engine::OpacityGroup* canvasGroup = nullptr;  // the area's node's group when not set
  engine::UiText* helpTextHeader = nullptr;
  engine::UiText* helpText = nullptr;
  engine::Node* shareButton = nullptr;
  engine::Node* rateButton = nullptr;
  // Where the texts stand: across the whole area, or beside the rate button.
  engine::Vec2 headerAt{0, -82}, textAt{0, 20};
  engine::Vec2 headerBesideButtonAt{-170, -36}, textBesideButtonAt{-170, 30};
  float textWidth = 940, textBesideButtonWidth = 580;
  // Language -> the tips; language -> the heading of a tip, and the rating invitation's texts.
  std::map<int, std::vector<std::string>> helpTextMap;
  std::map<int, std::string> didYouKnow, ratingHeader, ratingBody;

  void OnCreate() override;

  // Chooses what to show and fades the area in (after the menu is shown).
  void Show();
  // Fades the area out (when the menu begins to hide); a share's pending box opening is dropped.
  void Hide();
  // A tip, chosen at random, under its heading.
  void ShowRandomSillyText();
  // Buttons.
  void ShareToFacebook();
  void RateOnStore();
  // The share's outcome: a failure is said and rewards nothing; a success credits the gold box once.
  void HandleResult(const services::ShareResult& result);
  void RewardForSharing();

  Item Shown() const { return item_; }
  // The tip shown (an index into TipKeys), or -1.
  int ShownTip() const { return item_ == Item::Tip ? tip_ : -1; }

  // The picture a share shows: the last one the player solved in this run, else the last picture of
  // the highest sequence completed, else the tutorial's.
  static int PictureToShare();
  // Draws the shared picture: the picture's thumbnail with the game's name and address.
  static void DrawSharedPicture(engine::Renderer& renderer, int picture);

  // Remembers the picture just solved.
  void ListenLevelCompleted() override;
  // The same item again, in the new language.
  void OnLanguageChangedMessage(int selectedLanguage) override;

 private:
  // 0 to n - 1, each as likely.
  int Next(int n);
  void Present();
  void SetNotice(std::string header, std::string text);
  void FadeTo(float alpha, float seconds);
  static engine::Routine Fade(HelpTextController* self, float alpha, float seconds);
  static engine::Routine OpenBoxSoon(HelpTextController* self);
  void Place(engine::UiText* label, engine::Vec2 at, float width);

  std::mt19937 random_;
  Item item_ = Item::Nothing;
  int tip_ = -1;
  // A notice's texts as the code made them: its keys and the file it names.
  std::string noticeHeaderKey_, noticeTextKey_, noticeArgument_;
  engine::RoutineHandle fade_, openBox_;
};

}  // namespace mavrel::ui
