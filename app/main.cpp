// The mavrel program: parses the options, opens the store, builds the scene and runs the loop.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/BoardScene.h"
#include "app/DataDir.h"
#include "app/GameContent.h"
#include "app/GameScene.h"
#include "app/LevelCreatorScene.h"
#include "app/Options.h"
#include "devtools/AutoplayBot.h"
#include "devtools/ModePlans.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioCache.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/UserFiles.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/headless/Replay.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlPlatform.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebHand.h"
#endif
#include "services/Analytics.h"
#include "services/FreedesktopNotifications.h"
#include "services/NotificationsManager.h"
#include "services/SystemdUserTimers.h"

using namespace mavrel;

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;

  // Everything the running game shares (clock, random source, store, catalogues, registries) lives
  // here; it is made first so it outlives the audio output, the backend and the scene.
  engine::Context context;
  engine::ContextScope contextScope(context);

  engine::Log::SetLevel(options.logLevel);
  // Every start draws anew (prompts, tips, shuffles); --seed and headless runs draw the same.
  if (options.seed) {
    engine::Random::Seed(*options.seed);
  } else if (!options.headless) {
    const uint64_t seed = engine::Random::FreshSeed();
    engine::Random::Seed(seed);
    engine::Log::Info("Random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " draws the same again)");
  }
  if (options.now) engine::Clock::Set(*options.now);
  // The shipped assets beside the program; a run on other assets still never writes into them.
  std::string dataError;
  auto shipped = app::FindDataDir(app::DataDirCandidates(app::ExecutablePath(argv[0])), &dataError);
  if (options.data.empty()) {
    if (!shipped) {
      std::cerr << "mavrel: " << dataError << "\n";
      return 1;
    }
    options.data = shipped->string();
  } else if (shipped) {
    engine::UserFiles::Protect(shipped->string());
  }
  engine::Resources::SetRoot(options.data);
  // Pictures asked for are never written into the assets, and a place they cannot go is said now,
  // not after the run.
  for (const auto& [name, file] :
       {std::pair{"--screenshot", options.screenshot}, {"--contact-sheet", options.contactSheet}}) {
    if (file.empty()) continue;
    const std::filesystem::path resolved = engine::UserFiles::Resolve(file, std::filesystem::current_path());
    const std::string problem = engine::UserFiles::WriteProblem(resolved);
    if (problem.empty()) continue;
    std::cerr << "mavrel: " << name << ": " << problem << "\n";
    return 2;
  }
  std::unique_ptr<engine::Replay> replay;
  if (!options.replay.empty()) {
    try {
      replay = std::make_unique<engine::Replay>(engine::LoadReplay(options.replay));
    } catch (const engine::ReplayError& e) {
      std::cerr << "mavrel: " << e.what() << "\n";
      return 2;
    }
  }

  // The game's content is read and checked before anything is written: a refused start leaves the
  // store and the analytics as they were. Developer scenes never touch either.
  const bool game = options.board.empty() && !options.levelCreator && options.contactSheet.empty();
  if (game) {
    if (std::vector<std::string> problems = app::LoadGameContent(); !problems.empty()) {
      app::SayStartUpStopped(problems.size());
      return 1;
    }
  }

  // Sounds are synthesised only where they can be heard; headless runs keep events and mixes silent.
  engine::AudioSettings audioSettings;
  audioSettings.synthesise = !options.headless && options.contactSheet.empty();
  audioSettings.background = true;  // the window opens while the sounds are made
#ifndef __EMSCRIPTEN__
  audioSettings.cacheFolder = engine::DefaultAudioCacheFolder().string();  // and the next start reads them
#endif  // a page's files are in memory: a cache there would only double the sounds' memory
  engine::AudioEngine& audio = engine::Audio::Start(audioSettings);
  std::unique_ptr<engine::AudioOutput> audioOutput;
  if (game && !audio.Problems().empty()) {
    app::SayStartUpStopped(audio.Problems().size());
    return 1;
  }

  const std::string prefsPath = options.prefs.empty() ? engine::Prefs::DefaultPath().string() : options.prefs;
  if (game) {
    // Only a regular file that is a preference database, or a new file (--prefs was checked already).
    if (const std::string problem = engine::Prefs::PathProblem(prefsPath); !problem.empty()) {
      std::cerr << "mavrel: the preference file: " << problem << "\n";
      return 2;
    }
  }
  engine::Prefs& prefs = engine::Prefs::Open(game ? prefsPath : std::string(engine::Prefs::MEMORY));

  // Reminders are shown by the desktop's notification service, when there is one.
  services::NotificationsManager::SetService(services::FreedesktopNotifications::Connect());
  services::NotificationsManager::SetIcon("file://" + std::filesystem::absolute(engine::Resources::Root() + "/UI/logo.svg").string());
  // A windowed game also puts them to the user's session manager, which shows them while the game
  // is closed; a headless run (tests, the bot, screenshots) and a developer scene leave the session alone.
  if (game && !options.headless) services::NotificationsManager::SetScheduler(services::SystemdUserTimers::Connect());

  std::unique_ptr<engine::Backend> backend;
  if (options.headless || !options.contactSheet.empty()) {
    // Headless frames are drawn off-screen only when a picture of them is asked for.
    std::unique_ptr<engine::Renderer> renderer;
    if (!options.screenshot.empty() || !options.contactSheet.empty())
      renderer = engine::sdl::CreateOffscreenRenderer(1080, 1920);
    auto headless = std::make_unique<engine::HeadlessBackend>(std::move(renderer));
    // A headless game still draws the pictures it writes (a shared picture) with SDL's software renderer.
    headless->HeadlessDevice().pictureRenderer = [](int w, int h) { return engine::sdl::CreateOffscreenRenderer(w, h); };
    if (replay) headless->inputScript = engine::MakeReplayScript(*replay);
    backend = std::move(headless);
  } else {
    backend = engine::sdl::CreateWindowBackend({});
    if (!backend) return 1;
  }
  audioOutput = engine::sdl::CreateAudioOutput(audio, backend->Headless());

  if (!options.contactSheet.empty()) return app::WriteContactSheet(*backend->GetRenderer(), options.contactSheet);

  engine::Scene scene;
  if (!options.board.empty()) {
    std::string error;
    if (!app::BuildBoardScene(scene, options.board, &error)) {
      std::cerr << "mavrel: --board: " << error << "\n";
      return 2;
    }
  } else if (options.levelCreator) {
    std::string error;
    if (!app::BuildLevelCreatorScene(scene, &error)) {
      std::cerr << "mavrel: --level-creator: " << error << "\n";
      return 1;
    }
  } else if (!app::BuildGameScene(scene, options)) {
    return 1;  // each problem is named in the log; nothing of the game started
  }
  // Analytics events go to their log file from a writer thread of their own, once the game may start.
  if (game) services::Analytics::OpenLog(services::Analytics::DefaultPath());

  engine::RunOptions run;
  run.frames = options.frames;
  run.screenshot = options.screenshot;
  run.screenshotFrames = options.atFrames;
  if (options.headless && run.frames < 0 && !run.screenshot.empty())
    run.frames = options.atFrames.empty() ? 90 : *std::max_element(options.atFrames.begin(), options.atFrames.end());
  engine::Application application(*backend, scene);
  if (options.autoplay) {
    auto& bot = scene.Root().AddChild("AutoplayBot").AddComponent<devtools::AutoplayBot>();
    bot.sequencesToComplete = options.autoplaySequences;
    bot.watchBestSolution = true;
    bot.plan = devtools::MakeModePlan(options.autoplayMode, options.autoplayPictures);
    application.inputFilter = [&bot](engine::InputState& input) { bot.FeedInput(input); };
#ifdef __EMSCRIPTEN__
    // The browser test's hand-off: the bot decides, the page's own mouse or touch events do it.
    if (engine::web::BotHandsOff()) {
      application.inputFilter = [&bot](engine::InputState& input) {
        if (!engine::web::HandReady()) return;
        engine::InputState hand = input;
        bot.FeedInput(hand);
        engine::web::PassHand(hand);
      };
    }
#endif
  }
  if (audioOutput) application.afterFrame = [&audioOutput] { audioOutput->Update(); };
  int code = application.Run(run);
  // Changes a full disk kept waiting get a last try; a run that loses them says so in its exit code.
  if (!prefs.Save()) {
    engine::Log::Error("Prefs: " + std::to_string(prefs.PendingChanges()) + " change(s) could not be saved to " +
                       prefs.Path() + " and are lost");
    if (code == 0) code = 1;
  }
  services::Analytics::CloseLog();
  return code;
}
