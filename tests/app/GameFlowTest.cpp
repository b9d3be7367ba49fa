// The whole game scene, played headless: the bot completes a sequence through the real input
// path, and a sequence whose clock runs out fails and restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameScene.h"
#include "engine/Log.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "game/GameController.h"
#include "game/TimeCounter.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/Analytics.h"
#include "tests/app/PlayedGame.h"
#include "ui/HistoryApi.h"
#include "ui/Scenes.h"
#include "ui/SequenceSelection.h"

using namespace mavrel;

namespace {

// The game from an empty store at its first start, as the program starts it.
struct GameFlow : apptest::PlayedGame {
  GameFlow() : PlayedGame(Later{}) { Start(apptest::GameStart{}); }
};

}  // namespace

TEST_F(GameFlow, TheBotCompletesTwoSequencesAndTheyAreRemembered) {
  bot->sequencesToComplete = 2;
  services::Analytics::Clear();
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 900)) << "stuck in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 0);
  for (int k : {1, 2}) EXPECT_TRUE(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(k)) << k;
  for (int k : {2, 3}) EXPECT_TRUE(progress::PuzzlePlayerStats::sequenceUnlockState.IsActivated(k)) << k;
  EXPECT_FALSE(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(3));
  EXPECT_GE(prefs.GetInt("zirozoplayer.cheap.chest.count.total") + prefs.GetInt("zirozoplayer.normal.chest.count.total"), 2)
      << "each sequence's box is credited";
  EXPECT_EQ(prefs.GetInt("zirozoplayer.cheap.chest.count") + prefs.GetInt("zirozoplayer.normal.chest.count"), 0)
      << "and opened";
  // Swiping the sequence menu passes over the hidden board: it must not take the drag and
  // complete the finished sequence a second time.
  int completedShown = 0;
  for (const auto& e : services::Analytics::Recent())
    if (e.name == "scene.show" && e.values.at("name") == "LevelCompletedScene") ++completedShown;
  EXPECT_EQ(completedShown, 2);
}

TEST_F(GameFlow, WhenTheClockRunsOutTheSequenceFailsAndRestarts) {
  // The first sequence is the tutorial, whose clock has no end: the second is played.
  PastTheTutorial();
  // The bot takes the player to the board, then lets go of it.
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 60)) << "stuck in " << Shown();
  bot->SetEnabled(false);
  ASSERT_TRUE(RunUntil([this] { return Shown() == "LevelFailedScene"; }, 45)) << "stuck in " << Shown();
  EXPECT_FALSE(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
  auto sequence = game::GameController::Instance().GetCurrentSequence();
  ASSERT_TRUE(sequence);
  EXPECT_EQ(sequence->GetTime(), 0);

  // The failed scene's restart button, pressed once the scene is shown.
  engine::Node* failed = scene->Root().FindDeep("LevelFailedScene");
  ASSERT_TRUE(failed);
  RunUntil([failed] { return failed->GetComponent<engine::OpacityGroup>()->interactable; }, 2);
  engine::Node* restart = failed->FindDeep("RestartButton");
  ASSERT_TRUE(restart);
  restart->GetComponent<engine::Button>()->Click();
  ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene"; }, 5));
  EXPECT_EQ(sequence->currentState, 0) << "the run starts again from its first picture";
  EXPECT_FLOAT_EQ(sequence->GetTime(), sequence->initialTime);

  // And the restarted run can still be won.
  bot->SetEnabled(true);
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 600)) << "stuck in " << Shown();
  EXPECT_TRUE(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(2));
}

TEST_F(GameFlow, TheBotAskedForMoreSequencesThanThereAreSaysSoAndFails) {
  bot->sequencesToComplete = 99;
  engine::LogCapture log;
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 5)) << "still running in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Autoplay cannot complete sequences 1 to 99: there are only 32"));
}

TEST(GameFlowStore, AReadOnlyStoreIsPlayedWithAndTheFirstScreenSaysProgressCannotBeSaved) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / ("mavrel-read-only-" + std::to_string(getpid()) + ".db");
  {
    engine::Prefs store(file.string());
    for (int n = 1; n <= 3; ++n) store.SetInt("zirozoplayer.sequence.completed." + std::to_string(n), 1);
  }
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    engine::Prefs memory;
    engine::Prefs readOnlyStore(file.string());
    engine::Prefs::SetCurrent(readOnly ? &readOnlyStore : &memory);
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    {
      engine::Scene scene;
      app::BuildGameScene(scene, {});
      scene.Frame(1.0 / 60.0);
      engine::Node* notice = scene.Root().FindDeep("SaveNotice");
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->ActiveInHierarchy(), readOnly);
      EXPECT_EQ(notice->GetComponent<engine::UiText>()->text, "PROGRESS CANNOT BE SAVED");
      EXPECT_EQ(progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(3), readOnly);
      scene.Quit();
    }
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    engine::Prefs::SetCurrent(nullptr);
  }
  fs::remove(file);
}

// Broken shipped content stops start-up with exit code 1, each problem named with its file.
TEST(GameFlowStartUp, DamagedContentStopsStartUpNamingTheFile) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::temp_directory_path() / ("mavrel-damaged-assets-" + std::to_string(getpid()));
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* said;
  };
  const Case cases[] = {
      {"EmptyShuffleFile", [&] { std::ofstream(assets / "Shuffles" / "level-3-1.txt", std::ios::trunc); },
       "Shuffles/level-3-1: holds no shuffle (the file is empty)"},
      {"MissingShuffleFile", [&] { fs::remove(assets / "Shuffles" / "level-3-2.txt"); },
       "Sequences/sequence-1 line 1: asks for 3-2, but picture 3 has no shuffles of difficulty 2"},
      {"NoSequencesFolder", [&] { fs::remove_all(assets / "Sequences"); }, "Sequences: holds no sequence"},
      {"SequenceWithASecondLine",
       [&] { std::ofstream(assets / "Sequences" / "sequence-1.txt", std::ios::trunc) << "3-1,3-2,3-3,3-2|banana\njunk"; },
       "Sequences/sequence-1 line 2: a sequence is one line, but this line holds \"junk\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(assets);
    fs::copy(std::string(MAVREL_SOURCE_DIR) + "/assets", assets, fs::copy_options::recursive);
    c.damage();
    engine::Prefs prefs;
    engine::Prefs::SetCurrent(&prefs);
    engine::Resources::SetRoot(assets.string());
    engine::Device::ClearQuit();
    model::LevelLoader::Reset();
    model::SequenceLoader::Reset();
    engine::LogCapture log;
    {
      engine::Scene scene;
      app::BuildGameScene(scene, {});
      scene.Frame(1.0 / 60.0);
      scene.Quit();
    }
    EXPECT_TRUE(engine::Device::QuitRequested());
    EXPECT_EQ(engine::Device::ExitCode(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.said));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Start-up stopped"));
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    engine::Prefs::SetCurrent(nullptr);
  }
  engine::Device::ClearQuit();
  model::LevelLoader::Reset();
  model::SequenceLoader::Reset();
  engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
  fs::remove_all(assets);
}
