#include "ui/menus/HelpTextController.h"

#include <algorithm>
#include <filesystem>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "core/SceneId.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "game/GameController.h"
#include "game/TutorialGameMode.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/FacebookController.h"
#include "services/GameLinks.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using audio::LanguageSettings;
using progress::PuzzlePlayerStats;

namespace {

// The picture the player solved last in this run (0: none yet).
struct SolvedPictures {
  int last = 0;
};

// The texts of the rating invitation, of the tip's heading and of what a share did.
constexpr const char* DID_YOU_KNOW = "DID YOU KNOW THAT..";
constexpr const char* RATING_HEADER = "DO YOU ENJOY MAVREL?";
constexpr const char* RATING_BODY = "HELP US BY RATING US!";
constexpr const char* SHARED = "THANK YOU FOR SHARING!";
constexpr const char* SHARED_AND_COPIED = "{0} IS IN YOUR PICTURES FOLDER AND THE LINK IS COPIED";
constexpr const char* SHARED_NOT_COPIED = "{0} IS IN YOUR PICTURES FOLDER";
constexpr const char* NOT_SHARED = "NOT SHARED";
constexpr const char* NOT_SAVED = "THE PICTURE COULD NOT BE SAVED";
constexpr const char* PAGE_NOT_OPENED = "THE PAGE COULD NOT BE OPENED";
constexpr const char* SHARE_TEXT = "I'm solving pictures in Mavrel, a puzzle of sliding rows and columns. Try it: {0}";

void Set(engine::UiText* label, const std::string& text) {
  if (label) label->text = text;
}

void ShowNode(engine::Node* node, bool show) {
  if (node) node->SetActive(show);
}

// The tips and trivia in the order of TipKeys.
constexpr const char* TIPS[] = {
    // The game's own tips.
    "USING THE CORRECT SOLUTION BUTTON DOES NOT STOP TIME!",
    "YOU SHOULD USE YOUR TIME CARDS BEFORE RUNNING OUT OF TIME!",
    "COMPLETING A LEVEL UNLOCKS THE NEXT LEVEL!",
    "YOU CAN COME BACK EVERY DAY TO EARN AN EXTRA LOOT BOX!",
    // How the board works.
    "PARTS THAT LOOK ALIKE ARE INTERCHANGEABLE: WHAT EACH PLACE SHOWS COUNTS, NOT WHICH TILE IT IS!",
    "THE EMPTY BACKGROUND TILES NEVER COUNT: ONLY THE PICTURE'S PARTS HAVE TO BE IN PLACE!",
    "IN A MOVE CHALLENGE ONE DRAG IS ONE MOVE, HOWEVER FAR THE LINE GOES!",
    "ON A BOARD OF FOUR, SHIFTING A LINE THREE PLACES ONE WAY IS THE SAME AS ONE PLACE THE OTHER WAY!",
    // Counted with the game's solver: every arrangement of the tutorial's four parts, breadth first.
    "THE TUTORIAL'S PICTURE CAN BE SHUFFLED IN 43,680 WAYS, AND EACH ONE CAN BE SOLVED IN 7 MOVES OR FEWER!",
    // 16! orders; row and column shifts generate every permutation of the 16 places.
    "16 DIFFERENT TILES FIT A 4 x 4 BOARD IN ALMOST 21 TRILLION ORDERS, AND MOVES CAN REACH EVERY ONE!",
    // 24 first moves, then 21 (another line): 1 + 24 (21^10 - 1) / 20 is about 20.0 trillion, fewer than 16!.
    "SOME SHUFFLES OF 16 DIFFERENT TILES NEED 11 MOVES OR MORE: 10 MOVES REACH FEWER ORDERS THAN THERE ARE!",
    // Puzzles and their history.
    "HALF OF ALL SHUFFLES OF THE CLASSIC 15 PUZZLE CAN NEVER BE SOLVED!",
    "THE 15 PUZZLE SET OFF A CRAZE ACROSS AMERICA AND EUROPE IN 1880!",
    "EVERY SCRAMBLE OF A RUBIK'S CUBE CAN BE SOLVED IN 20 MOVES OR FEWER, AS COMPUTERS PROVED IN 2010!",
    "THE FIRST JIGSAW PUZZLES WERE MAPS CUT INTO PIECES, MADE IN LONDON IN THE 1760S TO TEACH GEOGRAPHY!",
    "THE FIRST CROSSWORD WAS PRINTED IN A NEW YORK NEWSPAPER IN 1913!",
};

}  // namespace

std::vector<std::string> HelpTextController::TipKeys() { return {std::begin(TIPS), std::end(TIPS)}; }

void HelpTextController::OnCreate() {
  random_.seed(static_cast<std::mt19937::result_type>(engine::Random::NextSeed()));
  if (!canvasGroup) canvasGroup = node().GetComponent<engine::OpacityGroup>();
  if (didYouKnow.empty()) didYouKnow = audio::Localisation::Table(DID_YOU_KNOW);
  if (ratingHeader.empty()) ratingHeader = audio::Localisation::Table(RATING_HEADER);
  if (ratingBody.empty()) ratingBody = audio::Localisation::Table(RATING_BODY);
  if (helpTextMap.empty()) {
    for (const auto& [language, texts] : audio::Localisation::Languages()) {
      std::vector<std::string> tips;
      for (const std::string& key : TipKeys()) {
        const std::vector<std::string>* lines = audio::Localisation::Find(language, key);
        tips.push_back(lines && !lines->empty() ? lines->front() : key);
      }
      helpTextMap[language] = std::move(tips);
    }
  }
  if (canvasGroup) canvasGroup->alpha = 0;
}

int HelpTextController::Next(int n) {
  return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::mt19937::result_type>(n));
}

void HelpTextController::Show() {
  if (openBox_) StopRoutine(openBox_);
  if (!PuzzlePlayerStats::HasSharedToFacebook() && Next(SHARE_ONE_IN) == 0) item_ = Item::Share;
  else if (!PuzzlePlayerStats::HasRatedOnStore() && Next(RATE_ONE_IN) == 0) item_ = Item::Rate;
  else {
    ShowRandomSillyText();
    FadeTo(1, SHOW_SECONDS);
    return;
  }
  Present();
  FadeTo(1, SHOW_SECONDS);
}

void HelpTextController::Hide() {
  if (openBox_) StopRoutine(openBox_);
  FadeTo(0, HIDE_SECONDS);
}

void HelpTextController::ShowRandomSillyText() {
  item_ = Item::Tip;
  tip_ = Next(static_cast<int>(TipKeys().size()));
  Present();
}

void HelpTextController::Place(engine::UiText* label, engine::Vec2 at, float width) {
  if (!label) return;
  label->node().transform().localPosition = {at.x, at.y, 0};
  label->size.x = width;
}

void HelpTextController::Present() {
  const bool rate = item_ == Item::Rate;
  ShowNode(shareButton, item_ == Item::Share);
  ShowNode(rateButton, rate);
  Place(helpTextHeader, rate ? headerBesideButtonAt : headerAt, rate ? textBesideButtonWidth : textWidth);
  Place(helpText, rate ? textBesideButtonAt : textAt, rate ? textBesideButtonWidth : textWidth);
  switch (item_) {
    case Item::Nothing:
    case Item::Share:
      Set(helpTextHeader, "");
      Set(helpText, "");
      break;
    case Item::Rate:
      Set(helpTextHeader, LanguageSettings::GetByLanguage(ratingHeader, "ratingHeader"));
      Set(helpText, LanguageSettings::GetByLanguage(ratingBody, "ratingBody"));
      break;
    case Item::Tip: {
      Set(helpTextHeader, LanguageSettings::GetByLanguage(didYouKnow, "didYouKnow"));
      const std::vector<std::string> tips = LanguageSettings::GetByLanguage(helpTextMap, "helpTextMap");
      Set(helpText, tip_ >= 0 && tip_ < static_cast<int>(tips.size()) ? tips[static_cast<size_t>(tip_)] : "");
      break;
    }
    case Item::Notice:
      Set(helpTextHeader, LanguageSettings::Translate(noticeHeaderKey_));
      if (noticeTextKey_.empty()) Set(helpText, noticeArgument_);
      else if (noticeArgument_.empty()) Set(helpText, LanguageSettings::Translate(noticeTextKey_));
      else Set(helpText, LanguageSettings::Format(noticeTextKey_, {noticeArgument_}));
      break;
  }
}

void HelpTextController::SetNotice(std::string header, std::string text) {
  item_ = Item::Notice;
  noticeHeaderKey_ = std::move(header);
  noticeTextKey_ = std::move(text);
  Present();
}

void HelpTextController::OnLanguageChangedMessage(int) { Present(); }

void HelpTextController::FadeTo(float alpha, float seconds) {
  // A new fade takes over from the one running, from the alpha it reached.
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(Fade(this, alpha, seconds));
}

engine::Routine HelpTextController::Fade(HelpTextController* self, float alpha, float seconds) {
  engine::OpacityGroup* group = self->canvasGroup;
  if (!group) co_return;
  const float start = group->alpha;
  for (float t = 0; t < 1; t += self->time().deltaTime / seconds) {
    group->alpha = start + (alpha - start) * t;
    co_yield engine::Wait::NextFrame();
  }
  group->alpha = alpha;
}

void HelpTextController::ShareToFacebook() {
  services::SharePost post;
  const int picture = PictureToShare();
  post.text = LanguageSettings::Format(SHARE_TEXT, {services::GameLinks::Homepage()});
  post.width = PICTURE_WIDTH;
  post.height = PICTURE_HEIGHT;
  post.drawPicture = [picture](engine::Renderer& renderer) { DrawSharedPicture(renderer, picture); };
  post.pictureName = "mavrel-" + engine::Clock::Now().ToString().substr(0, 10);
  services::FacebookController::ShareToFacebook(post, [this](const services::ShareResult& r) { HandleResult(r); });
}

void HelpTextController::HandleResult(const services::ShareResult& result) {
  if (result.cancelled || !result.error.empty()) {
    engine::Log::Warning("ShareLink Error: " + result.error);
    // Said on screen: nothing was shared and nothing is given; the invitation comes again.
    noticeArgument_.clear();
    SetNotice(NOT_SHARED, NOT_SAVED);
    return;
  }
  if (result.postId.empty()) engine::Log::Info("SHARELINK success, but no postId!");
  else engine::Log::Info("SHARELINK with ID: " + result.postId);
  RewardForSharing();
  noticeArgument_ = std::filesystem::path(result.postId).filename().string();
  SetNotice(SHARED, result.linkCopied ? SHARED_AND_COPIED : SHARED_NOT_COPIED);
  if (openBox_) StopRoutine(openBox_);
  openBox_ = StartRoutine(OpenBoxSoon(this));
}

void HelpTextController::RewardForSharing() {
  {
    // The shared mark and the box reach the store together: a box is never given twice.
    engine::Prefs::Transaction transaction;
    PuzzlePlayerStats::SharedToFacebook();
    PuzzlePlayerStats::expensiveChestCount.Increase();
  }
  ShowNode(shareButton, false);
}

engine::Routine HelpTextController::OpenBoxSoon(HelpTextController* self) {
  co_yield engine::Wait::Seconds(NOTICE_SECONDS);
  // The box opens over the menu, which comes back when it is done.
  if (self->item_ != Item::Notice) co_return;
  HistoryApi::ChangeToReturning(game::SceneId::LootBoxOpenScene2);
}

void HelpTextController::RateOnStore() {
  PuzzlePlayerStats::RatedOnStore();
  const std::string& page = services::GameLinks::Homepage();
  if (!page.empty() && engine::Device::OpenLink(page)) {
    ShowRandomSillyText();
    return;
  }
  engine::Log::Warning("The game's page could not be opened: " + (page.empty() ? std::string("no address") : page));
  // The address stays on screen, to be typed in a browser.
  noticeArgument_ = page;
  SetNotice(PAGE_NOT_OPENED, "");
}

void HelpTextController::ListenLevelCompleted() {
  if (!game::GameController::IsInstantiated() || !game::GameController::Instance().gameMode()) return;
  const int picture = game::GameController::Instance().gameMode()->GetCurrentLevel().levelNumber.level;
  if (picture > 0) engine::Context::Current().Get<SolvedPictures>().last = picture;
}

int HelpTextController::PictureToShare() {
  if (const int last = engine::Context::Current().Get<SolvedPictures>().last; last > 0) return last;
  for (int n = model::SequenceLoader::maxSequenceNumber(); n >= 1; --n) {
    if (!PuzzlePlayerStats::sequenceCompleted.IsActivated(n)) continue;
    auto sequence = model::SequenceLoader::FindSequence(n);
    if (sequence && !sequence->levels.empty()) return sequence->levels.back().levelNumber.level;
  }
  return game::TutorialGameMode::TUTORIAL_PICTURE_NUMBER;
}

void HelpTextController::DrawSharedPicture(engine::Renderer& renderer, int picture) {
  const float w = static_cast<float>(renderer.Width()), h = static_cast<float>(renderer.Height());
  renderer.Clear(kit::INDIGO_DEEP);
  renderer.FillVerticalGradient({0, 0, w, h}, kit::INDIGO, kit::TEAL);
  const float side = w * 0.84f;
  if (auto thumbnail = model::LevelLoader::GetLevelThumbnail(picture))
    renderer.DrawSprite(*thumbnail, {(w - side) / 2, w * 0.1f, side, side}, engine::Color{1, 1, 1, 1});
  const float below = w * 0.1f + side;
  renderer.DrawText("MAVREL", {w * 0.11f, true}, {0, below + h * 0.03f, w, w * 0.13f}, engine::TextAlign::Center, kit::INK);
  renderer.DrawText(services::GameLinks::Homepage(), {w * 0.04f, false}, {0, below + h * 0.13f, w, w * 0.06f},
                    engine::TextAlign::Center, kit::INK_MUTED);
}

}  // namespace mavrel::ui
