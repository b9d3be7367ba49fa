// The settings menu in a whole game, by the player's taps: what the pause menu offers where it is
// opened, each switch's stored value and its effect, the languages page, the guarded reset, and
// the hurry-up pulse behind the vibration switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/LanguageSettings.h"
#include "ui/kit/ToggleController.h"
#include "audio/VibrationManager.h"
#include "core/Globals.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/PuzzlePlayerStats.h"
#include "engine/ui/UiToggle.h"
#include "services/LocalGameServices.h"
#include "services/NotificationsManager.h"
#include "services/TorvaneSocialManager.h"
#include "tests/app/PlayedGame.h"
#include "ui/pause/SettingToggles.h"
#include "core/GameModeContainer.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/MoveChallengeCardController.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/menus/SequenceCardController.h"

using namespace mavrel;
using progress::PuzzlePlayerStats;

namespace {

struct Settings : apptest::PlayedGame {
  // The mode menu's gear, then the pause menu shown and touchable.
  void OpenSettings() {
    ToModeMenu();
    Tap("ModeSelectScene", "SettingsButton");
    ASSERT_TRUE(Settle("PauseScene")) << Shown();
  }
  bool Shows(const std::string& scene, const std::string& path) {
    engine::Node* n = Find(scene, path);
    return n && n->ActiveInHierarchy();
  }
  float MixerDb(const char* parameter) {
    float db = 1;
    audio.Mixer().GetFloat(parameter, db);
    return db;
  }
  ui::SequenceCardController& Card(const char* name) {
    return *Find("LevelSelectScene", name)->GetComponent<ui::SequenceCardController>();
  }
  std::string Text(const std::string& scene, const std::string& path) {
    engine::Node* n = Find(scene, path);
    return n ? n->GetComponent<engine::UiText>()->text : "";
  }
};

}  // namespace

TEST_F(Settings, ThePauseMenuOffersWhatFitsWhereItWasOpened) {
  OpenSettings();
  EXPECT_TRUE(Shows("PauseScene", "SettingsHeading"));
  EXPECT_TRUE(Shows("PauseScene", "BackButton"));
  EXPECT_TRUE(Shows("PauseScene", "ResetButton"));
  EXPECT_FALSE(Shows("PauseScene", "ResumeButton")) << "no game to resume";
  EXPECT_FALSE(Shows("PauseScene", "QuitButton"));
  Tap("PauseScene", "BackButton");
  ASSERT_TRUE(Settle("ModeSelectScene")) << "back where it was opened, not " << Shown();

  // In a game: resume and quit, and no reset.
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60));
  bot->SetEnabled(false);
  Tap("GameHud", "PauseButton");
  ASSERT_TRUE(Settle("PauseScene"));
  for (const char* shown : {"PausedHeading", "ResumeButton", "QuitButton", "SoundsButton"})
    EXPECT_TRUE(Shows("PauseScene", shown)) << shown;
  for (const char* hidden : {"SettingsHeading", "BackButton", "ResetButton"})
    EXPECT_FALSE(Shows("PauseScene", hidden)) << hidden;
  // Every page leads back to the pause menu, by its button and by the back key.
  for (const char* page : {"Sounds", "Languages", "GameServices"}) {
    Tap("PauseScene", std::string(page) + "Button");
    const std::string name = std::string("PauseScene_") + page;
    ASSERT_TRUE(Settle(name)) << Shown();
    Tap(name, "BackButton");
    ASSERT_TRUE(Settle("PauseScene")) << page << ": " << Shown();
    Tap("PauseScene", std::string(page) + "Button");
    ASSERT_TRUE(Settle(name));
    PressBack();
    ASSERT_TRUE(Settle("PauseScene")) << page << " back key: " << Shown();
  }
  Tap("PauseScene", "ResumeButton");
  EXPECT_EQ(Shown(), "GameRootScene");
}

// The achievements page, opened from the game-services page, leads back there by its button and by
// the back key; the back key there goes on to the pause menu.
TEST_F(Settings, TheAchievementsPageLeadsBackToTheGameServicesPage) {
  OpenSettings();
  Tap("PauseScene", "GameServicesButton");
  ASSERT_TRUE(Settle("PauseScene_GameServices"));
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    Tap("PauseScene_GameServices", "AchievementsButton");
    ASSERT_TRUE(Settle("AchievementsScene")) << Shown();
    if (byKey) PressBack();
    else Tap("AchievementsScene", "BackButton");
    ASSERT_TRUE(Settle("PauseScene_GameServices")) << Shown();
  }
  PressBack();
  ASSERT_TRUE(Settle("PauseScene")) << Shown();
}

// The game service's answer to a sign-in reaches the game-services page's signed-in switch over
// the bus, and a sign-out read again when the page shows.
TEST_F(Settings, ASignInsAnswerSetsTheSignedInSwitch) {
  OpenSettings();
  Tap("PauseScene", "GameServicesButton");
  ASSERT_TRUE(Settle("PauseScene_GameServices"));
  engine::Toggle* signedIn = Find("PauseScene_GameServices", "SignedIn")->GetComponentInChildren<engine::Toggle>();
  ASSERT_NE(signedIn, nullptr);
  services::LocalGameServices::LogOut();
  ui::GameServicesLoggedInToggle::Instance().SetLoggedIn();
  ASSERT_FALSE(signedIn->isOn);
  services::LocalGameServices::Signin();
  EXPECT_TRUE(signedIn->isOn) << "the answer reached the switch";
  EXPECT_TRUE(services::LocalGameServices::IsLoggedIn());
}

TEST_F(Settings, EachSwitchStoresOnOrOffAndTakesEffectAtOnce) {
  struct Case {
    const char* page;
    const char* row;
    std::function<std::string()> stored;
    std::function<bool()> inEffect;
  };
  const Case cases[] = {
      {"Sounds", "Music", [this] { return prefs.GetString("music.toggled.on"); },
       [this] { return MixerDb("MusicVolume") == 0; }},
      {"Sounds", "Sounds", [this] { return prefs.GetString("sounds.toggled.on"); },
       [this] { return MixerDb("SFXVolume") == 0; }},
      {"Sounds", "Vibration", [this] { return prefs.GetString("vibration.toggled.on"); },
       [] { return static_cast<bool>(audio::VibrationManager::vibrationOn); }},
      {"Sounds", "Notifications", [this] { return prefs.GetString("notifications.toggled.on"); },
       [] { return services::NotificationsManager::GetNotificationsEnabled(); }},
      {"GameServices", "GameServices",
       [] { return std::to_string(PuzzlePlayerStats::gameServicesEnabled.Get()); },
       [this] { return Shows("PauseScene_GameServices", "AchievementsButtonPlace") && Shows("PauseScene_GameServices", "SignInRow"); }},
  };
  OpenSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string page = std::string("PauseScene_") + c.page;
    Tap("PauseScene", std::string(c.page) + "Button");
    ASSERT_TRUE(Settle(page));
    engine::Node* sw = Find(page, std::string(c.row) + "/Switch");
    ASSERT_NE(sw, nullptr);
    auto* capsule = sw->GetComponent<ui::ToggleController>();
    EXPECT_TRUE(c.inEffect()) << "on before anything is stored";
    TapNode(sw);
    EXPECT_EQ(c.stored(), std::string(c.page) == "GameServices" ? "-1" : "OFF");
    EXPECT_FALSE(c.inEffect());
    Seconds(0.5);
    EXPECT_EQ(capsule->toggleBallContainer->node().transform().localPosition, capsule->BallTarget(false));
    EXPECT_EQ(capsule->onTextImage->color.a, 0);
    EXPECT_EQ(capsule->offTextImage->color.a, 1);
    TapNode(sw);
    EXPECT_EQ(c.stored(), std::string(c.page) == "GameServices" ? "1" : "ON");
    EXPECT_TRUE(c.inEffect());
    Seconds(0.5);
    EXPECT_EQ(capsule->toggleBallContainer->node().transform().localPosition, capsule->BallTarget(true));
    Tap(page, "BackButton");
    ASSERT_TRUE(Settle("PauseScene"));
  }
}

// Off signs the player out and stops the achievements; on again signs in only when the player
// turns the signed-in switch on.
TEST_F(Settings, TurningGameServicesOffSignsOutAndOnAgainDoesNotSignIn) {
  using services::LocalGameServices;
  using services::TorvaneSocialManager;
  OpenSettings();
  ASSERT_TRUE(TorvaneSocialManager::IsLoggedIn()) << "signed in by the first touch of the splash";
  Tap("PauseScene", "GameServicesButton");
  ASSERT_TRUE(Settle("PauseScene_GameServices"));
  const auto signedInShown = [this] {
    return Find("PauseScene_GameServices", "SignedIn/Switch")->GetComponent<engine::Toggle>()->isOn;
  };
  EXPECT_TRUE(signedInShown());

  TapNode(Find("PauseScene_GameServices", "GameServices/Switch"));
  EXPECT_FALSE(TorvaneSocialManager::IsLoggedIn()) << "off signs out";
  TapNode(Find("PauseScene_GameServices", "GameServices/Switch"));
  ASSERT_TRUE(Shows("PauseScene_GameServices", "SignInRow"));
  EXPECT_FALSE(TorvaneSocialManager::IsLoggedIn()) << "on does not sign in by itself";
  EXPECT_FALSE(signedInShown());
  TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_TUTORIAL);
  EXPECT_EQ(LocalGameServices::UnlockedCount(), 0) << "nothing is kept while signed out";

  TapNode(Find("PauseScene_GameServices", "SignedIn/Switch"));
  EXPECT_TRUE(TorvaneSocialManager::IsLoggedIn());
  EXPECT_TRUE(signedInShown());
  TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_TUTORIAL);
  EXPECT_EQ(LocalGameServices::UnlockedCount(), 1);
}

TEST_F(Settings, PickingALanguageRelabelsTheGameAndReturnsToThePauseMenu) {
  OpenSettings();
  Tap("PauseScene", "LanguagesButton");
  ASSERT_TRUE(Settle("PauseScene_Languages"));
  EXPECT_TRUE(Shows("PauseScene_Languages", "Language_en/Check")) << "the language spoken now is marked";
  EXPECT_FALSE(Shows("PauseScene_Languages", "Language_de/Check"));
  EXPECT_EQ(Text("PauseScene_Languages", "Language_fi/Caption"), "SUOMI");
  EXPECT_EQ(Text("PauseScene_Languages", "Language_fr/Caption"), "FRANÇAIS");
  Tap("PauseScene_Languages", "Language_de");
  EXPECT_EQ(prefs.GetInt(audio::LanguageSettings::LANGUAGE_KEY), audio::LanguageSettings::GERMAN);
  EXPECT_EQ(Text("PauseScene", "SoundsButton/Caption"), "TON") << "at once, before the menu is back";
  EXPECT_EQ(Text("ModeSelectScene", "Heading/Title"), "MODUS WÄHLEN");
  ASSERT_TRUE(Settle("PauseScene")) << Shown();
  Tap("PauseScene", "LanguagesButton");
  ASSERT_TRUE(Settle("PauseScene_Languages"));
  EXPECT_TRUE(Shows("PauseScene_Languages", "Language_de/Check"));
  EXPECT_FALSE(Shows("PauseScene_Languages", "Language_en/Check"));
}

TEST_F(Settings, ResetAsksFirstAndCannotBeHitByADoubleTap) {
  prefs.SetInt("zirozoplayer.sequence.completed.1", 1);
  prefs.SetString("music.toggled.on", "OFF");
  prefs.SetInt(audio::LanguageSettings::LANGUAGE_KEY, audio::LanguageSettings::FRENCH);
  OpenSettings();
  EXPECT_EQ(MixerDb("MusicVolume"), -90);
  // A double tap on reset: the second tap lands on cancel, which stands where reset was.
  Tap("PauseScene", "ResetButton");
  ASSERT_TRUE(Shows("PauseScene", "ResetDialog"));
  Tap("PauseScene", "ResetButton");
  EXPECT_FALSE(Shows("PauseScene", "ResetDialog"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.1"), 1);
  // Confirm at once does nothing; it takes a press once the question has stood for a moment.
  Tap("PauseScene", "ResetButton");
  Tap("PauseScene", "ConfirmButton");
  EXPECT_TRUE(Shows("PauseScene", "ResetDialog"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.sequence.completed.1"), 1);
  // The back key closes the question too.
  PressBack();
  EXPECT_FALSE(Shows("PauseScene", "ResetDialog"));
  EXPECT_EQ(Shown(), "PauseScene");

  Tap("PauseScene", "ResetButton");
  Seconds(1);
  Tap("PauseScene", "ConfirmButton");
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  EXPECT_FALSE(prefs.HasKey("zirozoplayer.sequence.completed.1"));
  EXPECT_FALSE(prefs.HasKey("music.toggled.on"));
  EXPECT_EQ(prefs.GetInt("zirozoplayer.bonuscard.time.small.count"), 1) << "the starting cards again";
  EXPECT_EQ(MixerDb("MusicVolume"), 0) << "the default settings take effect at once";
  EXPECT_EQ(Text("LevelSelectScene", "Title"), "SEQUENCES") << "the device's language again";
}

// After a reset every menu and card shows the emptied store at once: the sequence menu it lands
// on shows every sequence but the first locked (the card on show included) and starts none of them,
// and the other menus show no records, no saved game and the starting time cards.
TEST_F(Settings, ResetShowsTheEmptiedStoreOnEveryMenuAndCardAtOnce) {
  for (int n = 1; n <= 4; ++n) prefs.SetInt(PuzzlePlayerStats::sequenceCompleted.KeyFor(n), 1);
  for (int n = 2; n <= 5; ++n) prefs.SetInt(PuzzlePlayerStats::sequenceUnlockState.KeyFor(n), 1);
  prefs.SetInt("zirozoplayer.last.played.sequence", 4);
  prefs.SetInt("zirozoplayer.survival.best.score", 7);
  prefs.SetInt("zirozoplayer.practice.pictures.solved", 3);
  prefs.SetInt("zirozoplayer.twenty.moves.best.score", 4);
  prefs.SetInt("zirozoplayer.bonuscard.time.large.count", 9);
  PuzzlePlayerStats::gameModeStates.StartMode(
      game::GameModeContainer(game::GameModeType::TWENTYMOVE, "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0",
                              "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0", 4, 2, 1, 3));
  ToModeMenu();
  Tap("ModeSelectScene", "PlayButton");  // the sequences' card
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  ASSERT_EQ(Card("CenterCard").sequenceNumber, 4);
  Tap("LevelSelectScene", "SettingsButton");
  ASSERT_TRUE(Settle("PauseScene"));
  Tap("PauseScene", "ResetButton");
  Seconds(1);
  Tap("PauseScene", "ConfirmButton");
  ASSERT_TRUE(Settle("LevelSelectScene")) << Shown();
  Seconds(0.5);

  EXPECT_EQ(Card("CenterCard").sequenceNumber, 1) << "back at the first sequence, as a new player";
  for (const char* name : {"LeftCard", "CenterCard", "RightCard"}) {
    ui::SequenceCardController& card = Card(name);
    if (card.sequenceNumber < 1) continue;
    SCOPED_TRACE(std::string(name) + " " + std::to_string(card.sequenceNumber));
    const bool locked = card.sequenceNumber > 1;
    EXPECT_EQ(card.lockedGroup->ActiveSelf(), locked);
    EXPECT_EQ(card.cardContentGroup->ActiveSelf(), !locked);
  }
  // Whatever card is on show, a locked sequence does not start.
  ui::SequenceCardController& next = Card("RightCard");
  ASSERT_EQ(next.sequenceNumber, 2);
  next.UI_LevelSelect_ModeSelect_ClickPlayNormalButton();
  Frames(10);
  EXPECT_EQ(game::GameController::Instance().GetModeType(), game::GameModeType::NONE);
  EXPECT_EQ(Shown(), "LevelSelectScene");
  EXPECT_EQ(Text("LevelSelectScene", "TimeCards/Plus15/Count"), "1");

  Tap("LevelSelectScene", "BackButton");
  ASSERT_TRUE(Settle("ModeSelectScene"));
  EXPECT_EQ(Text("SurvivalModeCard", "Record"), "BEST RUN: 0");
  EXPECT_EQ(Text("PracticeModeCard", "Record"), "PICTURES SOLVED: 0");
  EXPECT_EQ(Text("ModeSelectScene", "TimeCards/Plus15/Count"), "1");
  ui::HistoryApi::ChangeTo<ui::MoveChallengeSelectScene>();
  ASSERT_TRUE(Settle("MoveChallengeSelectScene"));
  auto* twenty = scene->Root().FindDeep("TwentyMovesCard")->GetComponent<ui::MoveChallengeCardController>();
  EXPECT_FALSE(twenty->recordText->ActiveInHierarchy());
  twenty->UI_OnStatsViewClick();
  EXPECT_FALSE(twenty->continueGameButton->node().ActiveInHierarchy()) << "the saved game is gone";
}

TEST_F(Settings, TheHurryUpPulsesOnlyWhileVibrationIsOn) {
  for (const bool vibration : {true, false}) {
    SCOPED_TRACE(vibration ? "on" : "off");
    prefs.DeleteAll();
    PastTheTutorial();
    audio::VibrationManager::SetVibrationEnabled(vibration);
    device.vibrations.clear();
    std::vector<std::string> posted;
    audio.onPost = [&posted](std::string_view name) { posted.emplace_back(name); };
    bot->SetEnabled(true);
    ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60));
    bot->SetEnabled(false);
    ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelFailedScene"; }, 40));
    int warnings = 0;
    for (const std::string& p : posted) warnings += p.rfind("Sfx/Game/Level/Time Sec", 0) == 0;
    EXPECT_EQ(warnings, 6) << "the warnings sound either way";
    EXPECT_EQ(device.vibrations.size(), vibration ? 6u : 0u);
    if (vibration) {
      EXPECT_EQ(device.vibrations.front(), audio::VibrationManager::PULSE_MILLISECONDS);
    }
    // Back to the sequence menu for the next round.
    ASSERT_TRUE(Settle("LevelFailedScene"));
    Tap("LevelFailedScene", "MenuButton");
    ASSERT_TRUE(Settle("LevelSelectScene"));
    audio.onPost = nullptr;
  }
}
