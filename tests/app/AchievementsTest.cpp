// Achievements in the whole game: the splash signs the player in, the unlocks that the twenty-move
// challenge and the tutorial send when the bot plays them are kept once with their dates and toasted
// once, and playing them again, in the same run or after a restart, changes nothing; the page lists
// them in the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/LanguageSettings.h"
#include "devtools/ChallengePlan.h"
#include "devtools/ModePlans.h"
#include "engine/Context.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/ui/UiText.h"
#include "services/LocalGameServices.h"
#include "services/TorvaneSocialManager.h"
#include "tests/app/PlayedGame.h"
#include "ui/overlays/AchievementToast.h"
#include "ui/kit/Scenes.h"

using namespace mavrel;
namespace fs = std::filesystem;

namespace {

// One run of the game in a context of its own, on the store file `path`.
struct GameRun : apptest::WholeGame {
  engine::Context context;
  std::unique_ptr<engine::ContextScope> use;
  std::unique_ptr<engine::Prefs> prefs;

  GameRun(const fs::path& path, const engine::DateTime& now) {
    use = std::make_unique<engine::ContextScope>(context);
    prefs = std::make_unique<engine::Prefs>(path.string());
    apptest::GameStart start;
    start.now = now;
    start.seed = 9;
    Start(*prefs, start);
  }
  ~GameRun() override {
    Stop();
    engine::Prefs::SetCurrent(nullptr);
  }
  // The bot takes the player past the splash (which signs in) and any daily reward due to the mode
  // menu, then lets go.
  void ToTheModeMenu() {
    for (int i = 0; i < 60 * 60 && ui::Scenes::LastShownScene().Name() != "ModeSelectScene"; ++i) Frames(1);
    ASSERT_EQ(ui::Scenes::LastShownScene().Name(), "ModeSelectScene");
    bot->SetEnabled(false);
  }
  ui::AchievementToast& Toast() { return *scene->Root().GetComponentInChildren<ui::AchievementToast>(); }
  // The bot plays `plan` (a move challenge's or the tutorial's) from the mode menu to its end and back,
  // then lets go; the toasts' titles shown meanwhile, each once, in order.
  std::vector<std::string> Play(std::shared_ptr<devtools::AutoplayPlan> plan) {
    std::vector<std::string> toasts;
    engine::Device::ClearQuit();
    bot->plan = std::move(plan);
    bot->SetEnabled(true);
    for (int i = 0; i < 60 * 900 && !engine::Device::QuitRequested(); ++i) {
      Frames(1);
      const std::string title = Text("AchievementToast", "Title");
      if (Toast().Showing() && Active("AchievementToast", "Panel") && (toasts.empty() || toasts.back() != title))
        toasts.push_back(title);
    }
    EXPECT_TRUE(engine::Device::QuitRequested()) << "the bot did not finish in " << ui::Scenes::LastShownScene().Name();
    EXPECT_EQ(engine::Device::ExitCode(), 0);
    engine::Device::ClearQuit();
    bot->SetEnabled(false);
    return toasts;
  }
  std::vector<std::string> PlayTheTwentyMoveChallenge() {
    // Passed before, the challenge is played again as a player may: its passed mark only tells the
    // bot's plan to stop.
    prefs->SetInt("zirozoplayer.passed.20.move.challenge", 0);
    return Play(devtools::ChallengePlan::FromName("twenty"));
  }
  std::vector<std::string> PlayTheTutorial() { return Play(devtools::MakeModePlan("tutorial", 1)); }
  std::string Text(const char* under, const char* label) {
    engine::Node* n = scene->Root().FindDeep(under);
    n = n ? n->FindDeep(label) : nullptr;
    return n ? n->GetComponent<engine::UiText>()->text : "(none)";
  }
  bool Active(const char* under, const char* child) {
    engine::Node* n = scene->Root().FindDeep(under);
    n = n ? n->FindDeep(child) : nullptr;
    return n && n->ActiveInHierarchy();
  }
};

bool Toasted(const std::vector<std::string>& toasts, const char* title) {
  return std::find(toasts.begin(), toasts.end(), title) != toasts.end();
}

TEST(Achievements, TheTwentyMoveChallengeAndTheTutorialUnlockOnceEvenWhenTheirEventsComeAgainAfterARestart) {
  const fs::path file = fs::temp_directory_path() / ("mavrel-achievements-" + std::to_string(getpid()) + ".db");
  fs::remove(file);
  std::string challengeAt, tutorialAt;
  {
    GameRun first(file, {2025, 6, 1, 9, 0, 0});
    first.ToTheModeMenu();
    ASSERT_TRUE(services::TorvaneSocialManager::IsLoggedIn());
    const std::vector<std::string> challenge = first.PlayTheTwentyMoveChallenge();
    EXPECT_TRUE(Toasted(challenge, "JUST ENOUGH MOVES"));
    // What the play earns besides (a box opened into cards may make 30) is toasted after it.
    const std::vector<std::string> tutorial = first.PlayTheTutorial();
    ASSERT_FALSE(tutorial.empty());
    EXPECT_EQ(tutorial.front(), "FIRST STEP") << "the second toast follows the first";
    first.Frames(60 * 3);
    EXPECT_FALSE(first.Toast().Showing());
    EXPECT_FALSE(first.Active("AchievementToast", "Panel"));
    challengeAt = first.prefs->GetString("zirozogame.services.achievement.PASS_20_MOVES_CHALLENGE");
    tutorialAt = first.prefs->GetString("zirozogame.services.achievement.PASS_TUTORIAL");
    EXPECT_EQ(challengeAt.substr(0, 10), "2025-06-01");
    EXPECT_EQ(tutorialAt.substr(0, 10), "2025-06-01");
    // The same events again in the same run.
    EXPECT_FALSE(Toasted(first.PlayTheTutorial(), "FIRST STEP"));
    EXPECT_FALSE(Toasted(first.PlayTheTwentyMoveChallenge(), "JUST ENOUGH MOVES"));
  }
  {
    GameRun second(file, {2025, 6, 3, 18, 30, 0});
    second.ToTheModeMenu();
    EXPECT_FALSE(Toasted(second.PlayTheTutorial(), "FIRST STEP")) << "no toast for an achievement kept already";
    EXPECT_FALSE(Toasted(second.PlayTheTwentyMoveChallenge(), "JUST ENOUGH MOVES"));
    EXPECT_EQ(second.prefs->GetString("zirozogame.services.achievement.PASS_20_MOVES_CHALLENGE"), challengeAt);
    EXPECT_EQ(second.prefs->GetString("zirozogame.services.achievement.PASS_TUTORIAL"), tutorialAt);
    const int unlocked = services::LocalGameServices::UnlockedCount();
    EXPECT_GE(unlocked, 2);

    // The page, from the game service's achievements screen, in the player's language.
    audio::LanguageSettings::SetLanguage(audio::LanguageSettings::GERMAN);
    services::TorvaneSocialManager::DisplayAchievements();
    second.Frames(40);
    EXPECT_EQ(ui::Scenes::LastShownScene().Name(), "AchievementsScene");
    EXPECT_EQ(second.Text("AchievementsScene", "Count"), std::to_string(unlocked) + " VON 12 FREIGESCHALTET");
    EXPECT_TRUE(second.Active("PASS_20_MOVES_CHALLENGE", "Unlocked"));
    EXPECT_FALSE(second.Active("PASS_20_MOVES_CHALLENGE", "Locked"));
    EXPECT_EQ(second.Text("PASS_20_MOVES_CHALLENGE", "Date"), "2025-06-01");
    EXPECT_EQ(second.Text("PASS_20_MOVES_CHALLENGE", "Title"), "GERADE GENUG ZÜGE");
    EXPECT_TRUE(second.Active("PASS_TUTORIAL", "Unlocked"));
    EXPECT_EQ(second.Text("PASS_TUTORIAL", "Title"), "ERSTER SCHRITT");
    EXPECT_TRUE(second.Active("PASS_50_MOVES_CHALLENGE", "Locked"));
    EXPECT_FALSE(second.Active("PASS_50_MOVES_CHALLENGE", "Unlocked"));
  }
  fs::remove(file);
}

TEST(Achievements, WithGameServicesOffNothingIsKeptAndThePageCannotBeReached) {
  const fs::path file = fs::temp_directory_path() / ("mavrel-achievements-off-" + std::to_string(getpid()) + ".db");
  fs::remove(file);
  {
    engine::Prefs store(file.string());
    store.SetInt("zirozogame.services.enabled", -1);
  }
  {
    GameRun run(file, {2025, 6, 1, 9, 0, 0});
    run.ToTheModeMenu();
    EXPECT_FALSE(services::TorvaneSocialManager::IsLoggedIn());
    EXPECT_TRUE(run.PlayTheTutorial().empty());
    EXPECT_EQ(services::LocalGameServices::UnlockedCount(), 0);
    const std::string menu = ui::Scenes::LastShownScene().Name();
    services::TorvaneSocialManager::DisplayAchievements();
    run.Frames(30);
    EXPECT_EQ(ui::Scenes::LastShownScene().Name(), menu);
  }
  fs::remove(file);
}

}  // namespace
