// The whole game scene, played headless: the bot completes a sequence through the real input
// path, and a sequence whose clock runs out fails and restarts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameScene.h"
#include "audio/Localisation.h"
#include "engine/Log.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "devtools/ModePlans.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "game/TimeCounter.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/Analytics.h"
#include "tests/app/PlayedGame.h"
#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "tests/support/KilledChild.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/SequenceSelection.h"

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

  // The failed scene's restart button, pressed once the scene has settled.
  engine::Node* failed = scene->Root().FindDeep("LevelFailedScene");
  ASSERT_TRUE(failed);
  ASSERT_TRUE(Settle("LevelFailedScene", 2));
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

// Taps meant for the game that go on after it ended (the last taps on a time card as the clock
// runs out, on the board as the last picture is solved) land where a result button now stands:
// the buttons take presses only once the result scene has stood a moment.
TEST_F(GameFlow, LateTapsOfTheGameDoNotPressTheResultScenesButtons) {
  struct Case {
    const char* scene;
    engine::Vec2 tapped;  // where the player's taps land, in canvas units
    const char* button;   // the result button standing there
    const char* after;    // where that button leads
  };
  const Case cases[] = {
      {"LevelFailedScene", {760, 1738}, "MenuButton", "LevelSelectScene"},   // the +15 card
      {"LevelCompletedScene", {540, 1520}, "ClaimButton", "LootBoxOpenScene2"},  // the board's foot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Stop();
    prefs.DeleteAll();
    Start(apptest::GameStart{});
    PastTheTutorial();
    prefs.SetInt("zirozoplayer.bonuscard.time.large.count", 0);  // a tap on +15 adds no time
    const bool fail = std::string(c.scene) == "LevelFailedScene";
    if (fail) {
      ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60));
      bot->SetEnabled(false);
      ASSERT_TRUE(RunUntil([this] { return Sequence()->GetTime() < 0.3f; }, 60));
    } else {
      const auto solved = [] { return board::GridControllerBehaviour::Instance().IsInCorrectOrder(); };
      ASSERT_TRUE(RunUntil(
          [&] {
            auto s = Shown() == "GameRootScene" ? Sequence() : nullptr;
            return s && s->sequenceNumber == 2 && s->currentState == static_cast<int>(s->levels.size()) - 1 &&
                   game::Globals::touchEnabled && !solved();
          },
          120))
          << "the last picture in play";
      ASSERT_TRUE(RunUntil(solved, 30)) << "the last picture solved";
      bot->SetEnabled(false);
    }
    // The player taps on until just before the result scene has stood its moment.
    engine::Node* result = scene->Root().FindDeep(c.scene);
    auto* group = result->GetComponent<engine::OpacityGroup>();
    double touchable = 0;
    for (int i = 0; i < 600 && touchable < ui::PressGuard::STAND_SECONDS - 0.1; ++i) {
      TapAt(ScreenOf(c.tapped));
      Frames(4);
      if (Shown() == c.scene && group->interactable) touchable += 4 * FRAME;
    }
    ASSERT_EQ(Shown(), c.scene) << "a late tap pressed " << c.button;
    Seconds(0.5);
    Tap(c.scene, c.button);
    EXPECT_EQ(Shown(), c.after) << "once it has stood, the button takes a press";
  }
}

// Beside the clock the game screen says where the player stands: a sequence's picture ("2/3") and
// the moves made, survival's pictures solved; practice, which has no clock, shows in its place the
// pictures solved in practice (no "TIME LEFT --"), and its moves beside them.
TEST_F(GameFlow, TheGameScreenSaysWhereThePlayerStands) {
  struct Case {
    const char* name;
    std::function<void()> play;  // sets the bot to the game and the store
    std::function<bool()> there;  // the moment looked at
    const char* caption;
    std::function<std::string()> value, line;
    bool clock;
  };
  const auto moves = [] { return game::GameController::Instance().GetCurrentSequence()->userMoves; };
  const auto inPlay = [this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; };
  const Case cases[] = {
      {"sequence", [this] { PastTheTutorial(); },
       [&] { return inPlay() && Sequence()->sequenceNumber == 2 && Sequence()->currentState == 1 && moves() > 0; },
       "PICTURE", [this] { return "2/" + std::to_string(Sequence()->levels.size()); },
       [&] { return "MOVES: " + std::to_string(moves()); }, true},
      {"survival", [this] { bot->plan = devtools::MakeModePlan("survival", 5); },
       [&] { return inPlay() && game::GameController::Instance().GetModeType() == game::GameModeType::SURVIVAL && moves() > 2; },
       "SOLVED",
       [] {
         auto* run = dynamic_cast<game::SurvivalGameMode*>(game::GameController::Instance().gameMode().get());
         return std::to_string(run->getPicturesPassed());
       },
       [&] { return "MOVES: " + std::to_string(moves()); }, true},
      {"practice",
       [this] {
         prefs.SetInt("zirozoplayer.practice.pictures.solved", 5);
         bot->plan = devtools::MakeModePlan("practice", 1);
       },
       [&] {  // its first move may solve it: looked at while the solved picture shows
         return Shown() == "GameRootScene" && game::GameController::Instance().GetModeType() == game::GameModeType::PRACTICE &&
                moves() > 0;
       },
       "MOVES", [&] { return std::to_string(moves()); }, 
       [] {  // once a picture is solved, how it went against its par
         const auto& solved = game::GameController::Instance().SolvedPictures();
         if (solved.empty()) return std::string();
         const progress::SolveRecord& r = solved.back().record;
         return r.moves == r.best ? std::string("PERFECT")
                                  : std::to_string(r.moves) + " MOVES · BEST " + std::to_string(r.best);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    prefs.DeleteAll();
    Start(apptest::GameStart{});
    c.play();
    ASSERT_TRUE(RunUntil(c.there, 120)) << "stuck in " << Shown();
    bot->SetEnabled(false);
    Frames(1);
    const auto text = [this](const char* path) {
      engine::Node* n = Find("GameHud", path);
      return n ? n->GetComponent<engine::UiText>()->text : "(no " + std::string(path) + ")";
    };
    const auto shows = [this](const char* path) {
      engine::Node* n = Find("GameHud", path);
      return n && n->ActiveInHierarchy();
    };
    ASSERT_TRUE(shows("PlayProgress"));
    EXPECT_EQ(text("PlayProgress/Caption"), c.caption);
    EXPECT_EQ(text("PlayProgress/Value"), c.value());
    EXPECT_EQ(text("PlayProgress/Line"), c.line());
    EXPECT_EQ(shows("TimeLeftLabel"), c.clock);
    EXPECT_EQ(shows("TimeLeftText"), c.clock);
    EXPECT_EQ(shows("PracticeHeader"), !c.clock);
    if (!c.clock) {
      EXPECT_EQ(text("PracticeHeader/Caption"), "PICTURES SOLVED");
      EXPECT_EQ(text("PracticeHeader/Count"), std::to_string(prefs.GetInt("zirozoplayer.practice.pictures.solved")));
      EXPECT_GE(prefs.GetInt("zirozoplayer.practice.pictures.solved"), 5);
    }
  }
}

TEST_F(GameFlow, TheBotAskedForMoreSequencesThanThereAreSaysSoAndFails) {
  bot->sequencesToComplete = 99;
  engine::LogCapture log;
  ASSERT_TRUE(RunUntil([] { return engine::Device::QuitRequested(); }, 5)) << "still running in " << Shown();
  EXPECT_EQ(engine::Device::ExitCode(), 1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Autoplay cannot complete sequences 1 to 99: there are only 32"));
}

// A full disk found while playing is said on the screen being played, with the words of a read-only
// store, until saving works again. Played in a child process that may not grow files (RLIMIT_FSIZE).
TEST(GameFlowStore, AFullDiskIsToldWhilePlayingUntilSavingWorksAgain) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mavrel-full-disk-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path notes = dir / "notes.txt";
  const bool told = testsupport::RunInChild([&] {
    std::ofstream said(notes);
    signal(SIGXFSZ, SIG_IGN);
    engine::Prefs store((dir / "prefs.db").string());
    apptest::WholeGame game(store, apptest::GameStart{});
    const auto notice = [&] { return game.scene->Root().FindDeep("PlaySaveNotice")->ActiveInHierarchy(); };
    const auto run = [&](const std::function<bool()>& done, double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        game.Frame();
        if (done()) return true;
      }
      return false;
    };
    const bool menus = run([] { return ui::Scenes::LastShownScene().Name() == "ModeSelectScene"; }, 30);
    said << "at the menus: " << menus << ", notice " << notice() << "\n";
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool playing = run([] { return ui::Scenes::LastShownScene().Name() == "GameRootScene"; }, 60);
    // The next change the game saves meets the full disk (the store's log must grow for it).
    store.SetString("zirozoplayer.filler", std::string(100000, 'x'));
    run([] { return false; }, 0.2);
    const bool toldWhilePlaying = store.SaveFailing() && notice();
    said << "playing: " << playing << ", told: " << toldWhilePlaying << "\n";
    setrlimit(RLIMIT_FSIZE, &limit);
    store.SetInt("zirozoplayer.filler.2", 1);
    run([] { return false; }, 0.2);
    const bool gone = !store.SaveFailing() && !notice();
    said << "saved again, notice gone: " << gone << "\n";
    return menus && playing && toldWhilePlaying && gone;
  }).finished;
  EXPECT_TRUE(told) << std::ifstream(notes).rdbuf();
  fs::remove_all(dir);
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

// Content that cannot be read, a challenge list, a language table or a flag that cannot be used, and
// missing art all stop start-up before any component of the game starts: the file is named, the
// build says so, and the store is left as it was (a fresh one gets no first-start mark and no cards).
TEST(GameFlowStartUp, UnreadableContentOrMissingArtStopsStartUpBeforeAnythingStarts) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::temp_directory_path() / ("mavrel-unreadable-assets-" + std::to_string(getpid()));
  const auto replace = [&](const char* relative, const std::function<void(const fs::path&)>& plant) {
    fs::remove_all(assets / relative);
    plant(assets / relative);
  };
  const auto fifo = [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); };
  const auto text = [](const char* content) {
    return [content](const fs::path& p) { std::ofstream(p, std::ios::trunc) << content; };
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* said;
  };
  const Case cases[] = {
      {"ChallengeListNamesNoLevel", [&] { replace("Survival/challenges.txt", text("level-3,garbage")); },
       "Survival/challenges line 1: \"garbage\" is not a level name like level-12"},
      {"ChallengeListMissing", [&] { fs::remove_all(assets / "Survival"); }, "Survival: holds no challenge list"},
      {"LanguageTableIsAFifo", [&] { replace("Languages/fr.json", fifo); },
       "Languages/fr.json: is a FIFO, not a regular file"},
      {"LanguageTableIsAFolder", [&] { replace("Languages/fr.json", [](const fs::path& p) { fs::create_directory(p); }); },
       "Languages/fr.json: is a folder, not a regular file"},
      {"LanguageTableIsADanglingLink",
       [&] { replace("Languages/fr.json", [](const fs::path& p) { fs::create_symlink("/nonexistent/fr.json", p); }); },
       "Languages/fr.json: is a symbolic link to a missing file"},
      {"LanguageIdentifierOutOfRange",
       [&] { replace("Languages/fr.json", text(R"({"language": 99999999999999, "texts": {}})")); },
       "Languages/fr: has \"language\" 99999999999999, which is no language identifier"},
      {"SequenceFlagNeitherYNorN", [&] { replace("Sequences/sequence-2.txt", text("1-1,20-1,36-1|q")); },
       "Sequences/sequence-2: the downgrade flag after '|' is \"q\"; it must be y or n"},
      {"ShuffleFileIsAFifo", [&] { replace("Shuffles/level-3-2.txt", fifo); },
       "Shuffles/level-3-2.txt: is a FIFO, not a regular file"},
      {"LoopOfLinksInLevels",
       [&] {
         fs::create_symlink(assets / "Levels" / "b.txt", assets / "Levels" / "a.txt");
         fs::create_symlink(assets / "Levels" / "a.txt", assets / "Levels" / "b.txt");
       },
       "Levels/a.txt: is a loop of symbolic links"},
      {"NoArt", [&] { fs::remove_all(assets / "UI"); }, "UI/Buttons/round: no such picture"},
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
    audio::Localisation::Reset();
    engine::LogCapture log;
    {
      engine::Scene scene;
      EXPECT_FALSE(app::BuildGameScene(scene, {}));
      scene.Quit();
    }
    EXPECT_EQ(engine::Device::ExitCode(), 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.said));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Start-up stopped"));
    EXPECT_FALSE(prefs.HasKey("zirozoplayer.start.first.time"));
    EXPECT_FALSE(prefs.HasKey("zirozoplayer.bonuscard.time.small.count"));
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    engine::Prefs::SetCurrent(nullptr);
  }
  engine::Device::ClearQuit();
  model::LevelLoader::Reset();
  model::SequenceLoader::Reset();
  audio::Localisation::Reset();
  engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
  fs::remove_all(assets);
}
