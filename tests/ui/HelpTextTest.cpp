// The menus' help areas: which invitation or tip shows and how often, in the player's language; the
// fades; sharing (the picture written, the link copied, the gold box once) and rating.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "MenuTestSupport.h"
#include "audio/LanguageSettings.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/NormalGameMode.h"
#include "model/Sequence.h"
#include "model/Thumbnails.h"
#include "services/GameLinks.h"
#include "tests/support/CrashInjection.h"
#include "ui/menus/HelpTextController.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using audio::LanguageSettings;
using Item = HelpTextController::Item;
namespace fs = std::filesystem;

namespace {

// Draws nothing; remembers the sprites drawn and saves a stand-in for the PNG.
struct PictureRecorder : engine::NullRenderer {
  std::vector<const engine::Sprite*>* drawn;
  explicit PictureRecorder(std::vector<const engine::Sprite*>* d) : NullRenderer(1080, 1350), drawn(d) {}
  void DrawSprite(const engine::Sprite& s, const engine::Rect&, engine::Color, float) override { drawn->push_back(&s); }
  bool SaveScreenshot(const std::string& path) override {
    std::ofstream(path) << "png";
    return true;
  }
};

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::string text;
  std::getline(in, text);
  return text;
}

// The menu scenes with a device whose clipboard and pictures the test reads, and a pictures folder of
// its own.
class Help : public MenuScene {
 protected:
  void BeforeBuild() override {
    pictures = fs::temp_directory_path() / ("mavrel-help-" + std::to_string(getpid()));
    fs::remove_all(pictures);
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    device.pictureRenderer = [this](int, int) { return std::make_unique<PictureRecorder>(&drawn); };
    engine::Device::SetServices(&device);
    model::LevelLoader::LoadLevelThumbnails(model::Thumbnails::BuildAll());
  }
  void TearDown() override {
    MenuScene::TearDown();
    engine::Device::SetServices(nullptr);
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(pictures);
  }
  HelpTextController& Area(Node* menu) { return *menu->FindDeep("HelpArea")->GetComponent<HelpTextController>(); }
  std::string Header(Node* menu) { return Area(menu).helpTextHeader->text; }
  std::string Body(Node* menu) { return Area(menu).helpText->text; }
  float Alpha(Node* menu) { return menu->FindDeep("HelpArea")->GetComponent<engine::OpacityGroup>()->alpha; }
  // Shows the area until it offers `item` (at most 200 tries); whether it did.
  bool ShowUntil(HelpTextController& area, Item item) {
    for (int i = 0; i < 200; ++i) {
      area.Show();
      if (area.Shown() == item) return true;
    }
    return false;
  }

  fs::path pictures;
  engine::HeadlessDeviceServices device;
  std::vector<const engine::Sprite*> drawn;
};

}  // namespace

// The invitations follow the two marks and their odds (one in four for sharing, one in five of the
// rest for rating); a player who did both only ever reads tips.
TEST_F(Help, WhatShowsFollowsTheSharedAndRatedMarksAndTheirOdds) {
  struct Case {
    bool shared, rated;
    double share, rate;  // expected shares of all displays
  } cases[] = {{false, false, 0.25, 0.75 * 0.2}, {true, false, 0, 0.2}, {false, true, 0.25, 0}, {true, true, 0, 0}};
  HelpTextController& area = Area(modeNode);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shared ? "shared" : "not shared") + ", " + (c.rated ? "rated" : "not rated"));
    prefs.SetInt(PuzzlePlayerStats::FACEBOOK_SHARE, c.shared ? 1 : 0);
    prefs.SetInt(PuzzlePlayerStats::STORE_RATING, c.rated ? 1 : 0);
    std::map<Item, int> seen;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      area.Show();
      ++seen[area.Shown()];
    }
    EXPECT_NEAR(seen[Item::Share] / static_cast<double>(n), c.share, 0.025);
    EXPECT_NEAR(seen[Item::Rate] / static_cast<double>(n), c.rate, 0.025);
    EXPECT_EQ(seen[Item::Share] + seen[Item::Rate] + seen[Item::Tip], n);
    if (c.shared) {
      EXPECT_EQ(seen[Item::Share], 0);
    }
    if (c.rated) {
      EXPECT_EQ(seen[Item::Rate], 0);
    }
  }
}

// Every tip comes up, about as often as any other, under its heading, in the player's language; the
// same tip is said again in another language when the player picks one.
TEST_F(Help, TipsAndInvitationsSpeakThePlayersLanguage) {
  prefs.SetInt(PuzzlePlayerStats::FACEBOOK_SHARE, 1);
  prefs.SetInt(PuzzlePlayerStats::STORE_RATING, 1);
  HelpTextController& area = Area(levelNode);
  const size_t tips = HelpTextController::TipKeys().size();
  EXPECT_EQ(tips, 16u);
  std::map<int, int> count;
  for (int i = 0; i < 3200; ++i) {
    area.Show();
    ++count[area.ShownTip()];
  }
  ASSERT_EQ(count.size(), tips) << "every tip, and nothing else";
  for (const auto& [tip, n] : count) EXPECT_NEAR(n, 200, 60) << HelpTextController::TipKeys()[static_cast<size_t>(tip)];

  struct Case {
    int language;
    const char* heading;
    const char* firstTip;
    const char* ratingHeader;
    const char* ratingBody;
  } cases[] = {
      {LanguageSettings::ENGLISH, "DID YOU KNOW THAT..", "USING THE CORRECT SOLUTION BUTTON DOES NOT STOP TIME!",
       "DO YOU ENJOY MAVREL?", "HELP US BY RATING US!"},
      {LanguageSettings::FINNISH, "TIESITKÖ ETTÄ..", "OIKEAN VASTAUKSEN KATSOMINEN EI PYSÄYTÄ KELLOA!",
       "TYKKÄÄTKÖ MAVRELSTÄ?", "ARVOSTELE MEIDÄT!"},
      {LanguageSettings::GERMAN, "WUSSTEST DU, DASS..", "DIE TASTE FÜR DIE RICHTIGE LÖSUNG HÄLT DIE ZEIT NICHT AN!",
       "GEFÄLLT DIR MAVREL?", "HILF UNS MIT EINER BEWERTUNG!"},
      {LanguageSettings::SPANISH, "SABÍAS QUE..", "¡USAR EL BOTÓN DE LA SOLUCIÓN CORRECTA NO DETIENE EL TIEMPO!",
       "¿TE GUSTA MAVREL?", "¡AYÚDANOS CON UNA VALORACIÓN!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(LanguageSettings::CodeOf(c.language));
    LanguageSettings::SetLanguage(c.language);
    prefs.SetInt(PuzzlePlayerStats::STORE_RATING, 1);
    while (area.ShownTip() != 0) area.Show();
    EXPECT_EQ(Header(levelNode), c.heading);
    EXPECT_EQ(Body(levelNode), c.firstTip);
    prefs.SetInt(PuzzlePlayerStats::STORE_RATING, 0);
    ASSERT_TRUE(ShowUntil(area, Item::Rate));
    EXPECT_EQ(Header(levelNode), c.ratingHeader);
    EXPECT_EQ(Body(levelNode), c.ratingBody);
  }
  prefs.SetInt(PuzzlePlayerStats::STORE_RATING, 1);
  LanguageSettings::SetLanguage(LanguageSettings::ENGLISH);
  while (area.ShownTip() != 2) area.Show();
  LanguageSettings::SetLanguage(LanguageSettings::FINNISH);
  EXPECT_EQ(Body(levelNode), "KENTÄN RATKAISEMINEN AVAA SEURAAVAN KENTÄN!") << "the same tip, in Finnish";
}

// Shown with its menu the area fades in over 2.5 s; it fades out over 1 s when the menu hides, also
// from halfway through its fade-in, and stays out.
TEST_F(Help, TheAreaFadesInWithItsMenuAndOutWhenItHides) {
  EXPECT_EQ(Alpha(modeNode), 0);
  HistoryApi::RootChangeTo<ModeSelectScene>();
  Seconds(0.4f);  // the menu's own fade-in, then the area's begins
  const float early = Alpha(modeNode);
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 0.3f);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Alpha(modeNode), 1);
  EXPECT_NE(Area(modeNode).Shown(), Item::Nothing);

  HistoryApi::RootChangeTo<LevelSelectScene>();
  Seconds(0.5f);
  EXPECT_GT(Alpha(modeNode), 0);
  EXPECT_LT(Alpha(modeNode), 1);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Alpha(modeNode), 0);
  EXPECT_GT(Alpha(levelNode), 0) << "the sequence menu's area fades in";

  // A third of the way through the sequence menu area's fade-in (more of it left than a fade-out
  // takes), the menu is left.
  const float early2 = Alpha(levelNode);
  ASSERT_GT(early2, 0.2f);
  ASSERT_LT(early2, 0.5f);
  HistoryApi::RootChangeTo<ModeSelectScene>();
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(Alpha(levelNode), 0) << "the fade-out took over from the fade-in";
}

// Sharing writes the last solved picture into the pictures folder, puts the text with the game's link
// on the clipboard, says so, gives the gold box once with the shared mark, and opens it a moment later.
TEST_F(Help, SharingSavesThePictureCopiesTheLinkAndGivesOneGoldBox) {
  Show<ModeSelectScene>();
  HelpTextController& area = Area(modeNode);
  // The player solved picture 12 last.
  auto mode = std::make_shared<game::NormalGameMode>();
  auto sequence = std::make_shared<model::Sequence>(30.0f, 0);
  sequence->levels.push_back({model::LevelNumber(12, 1), nullptr, nullptr});
  mode->InitGameMode(sequence);
  controller->StartMode(mode);
  controller->Broadcast<game::LevelCompletedMessage>();

  ASSERT_TRUE(ShowUntil(area, Item::Share));
  Seconds(2.6f);
  const int boxes = PuzzlePlayerStats::expensiveChestCount.Get();
  const int boxesEver = PuzzlePlayerStats::expensiveChestCount.GetTotal();
  engine::LogCapture log;
  Tap(ButtonOf(*modeNode, "ShareButton"));

  const fs::path file = pictures / "mavrel-2024-05-01.png";
  EXPECT_TRUE(fs::exists(file));
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front(), model::LevelLoader::GetLevelThumbnail(12).get()) << "the last solved picture";
  EXPECT_NE(device.clipboard.find("Mavrel"), std::string::npos) << device.clipboard;
  EXPECT_NE(device.clipboard.find(services::GameLinks::Homepage()), std::string::npos) << device.clipboard;
  EXPECT_EQ(area.Shown(), Item::Notice);
  EXPECT_EQ(Header(modeNode), "THANK YOU FOR SHARING!");
  EXPECT_EQ(Body(modeNode), "mavrel-2024-05-01.png IS IN YOUR PICTURES FOLDER AND THE LINK IS COPIED");
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "SHARELINK with ID: " + fs::weakly_canonical(file).string()));
  EXPECT_TRUE(PuzzlePlayerStats::HasSharedToFacebook());
  EXPECT_EQ(PuzzlePlayerStats::expensiveChestCount.Get(), boxes + 1);
  EXPECT_EQ(PuzzlePlayerStats::expensiveChestCount.GetTotal(), boxesEver + 1);
  EXPECT_FALSE(modeNode->FindDeep("ShareButton")->ActiveSelf());

  Seconds(2.5f);
  EXPECT_EQ(Scenes::LastShownScene().Name(), "ModeSelectScene") << "the notice stays a moment";
  Seconds(0.6f);
  EXPECT_NE(Scenes::LastShownScene().Name(), "ModeSelectScene") << "then the box opens";

  // Never again: no second invitation, and a second share (should one be asked) writes a new file.
  EXPECT_FALSE(ShowUntil(area, Item::Share));
  area.ShareToFacebook();
  EXPECT_TRUE(fs::exists(pictures / "mavrel-2024-05-01-2.png"));
  EXPECT_EQ(Read(file), "png");
}

// A share that cannot write its picture says so, gives nothing and stays on offer; a device without a
// clipboard still shares the picture and says where it is.
TEST_F(Help, AShareThatFailsSaysSoAndGivesNothing) {
  HelpTextController& area = Area(challengeNode);
  device.pictureRenderer = nullptr;
  engine::LogCapture log;
  area.ShareToFacebook();
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "ShareLink Error: no picture can be drawn on this device"));
  EXPECT_EQ(area.Shown(), Item::Notice);
  EXPECT_EQ(Header(challengeNode), "NOT SHARED");
  EXPECT_EQ(Body(challengeNode), "THE PICTURE COULD NOT BE SAVED");
  EXPECT_FALSE(PuzzlePlayerStats::HasSharedToFacebook());
  EXPECT_EQ(PuzzlePlayerStats::expensiveChestCount.GetTotal(), 0);
  EXPECT_TRUE(ShowUntil(area, Item::Share)) << "the invitation comes again";

  device.pictureRenderer = [this](int, int) { return std::make_unique<PictureRecorder>(&drawn); };
  device.hasClipboard = false;
  area.ShareToFacebook();
  EXPECT_EQ(Body(challengeNode), "mavrel-2024-05-01.png IS IN YOUR PICTURES FOLDER");
  EXPECT_EQ(PuzzlePlayerStats::expensiveChestCount.GetTotal(), 1);
}

// Rating marks the player as asked and opens the game's page (a web address, as one argument); the
// invitation does not come again.
TEST_F(Help, RatingOpensTheGamesPageAndIsNotAskedAgain) {
  Show<MoveChallengeSelectScene>();
  HelpTextController& area = Area(challengeNode);
  ASSERT_TRUE(ShowUntil(area, Item::Rate));
  Seconds(2.6f);
  Tap(ButtonOf(*challengeNode, "RateButton"));
  EXPECT_EQ(device.openedLinks, (std::vector<std::string>{"https://mavrel.example.org"}));
  EXPECT_TRUE(PuzzlePlayerStats::HasRatedOnStore());
  EXPECT_EQ(area.Shown(), Item::Tip);
  EXPECT_FALSE(ShowUntil(area, Item::Rate));
}

// The gold box and the shared mark reach the file together.
TEST_F(Help, TheSharingRewardIsWrittenAllOrNothing) {
  HelpTextController& area = Area(modeNode);
  testsupport::CrashInjectionReport report =
      testsupport::InjectCrashes([] { PuzzlePlayerStats::GiveInitialBoosts(); }, [&] { area.RewardForSharing(); });
  testsupport::ExpectAllOrNothing(report);
  for (const char* key : {"zirozoplayer.social.facebookshare", "zirozoplayer.expensive.chest.count",
                          "zirozoplayer.expensive.chest.count.total"}) {
    EXPECT_TRUE(report.after.contains(key)) << key;
    EXPECT_FALSE(report.before.contains(key)) << key;
  }
}
