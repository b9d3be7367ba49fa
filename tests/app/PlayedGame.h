// A whole game scene played headless at 60 frames a second, started and stopped again on a store
// that outlives each start: the autoplay bot as the player's hand where it is enabled, and taps and
// keys a test gives through the same input the backends fill. `WholeGame` is the game on any store
// (a test's own, a file, one in a child process); `PlayedGame` is the test fixture with its
// in-memory store, built at once as most tests want it or started by the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "app/Options.h"
#include "devtools/AutoplayBot.h"
#include "engine/audio/Audio.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "progress/PuzzlePlayerStats.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/GameController.h"
#include "model/Sequence.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/Scenes.h"

namespace mavrel::apptest {

// One start of the game: what is set before the scene is built, in this order.
struct GameStart {
  std::optional<engine::DateTime> now;  // the clock's time; unset leaves the clock as it is
  std::optional<uint64_t> seed = 3;     // the random source's seed; unset leaves it as it is
  // A silent audio engine and the headless device services while the game runs; unset, the game
  // runs without audio and on the default device.
  engine::AudioEngine* audio = nullptr;
  engine::DeviceServices* device = nullptr;
  // Today's daily reward taken at the clock's time, so the game goes from the splash to the menus.
  bool dailyRewardTaken = false;
  int width = 540, height = 960;  // the window in pixels
  app::Options options;
};

class WholeGame {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  std::unique_ptr<engine::Scene> scene;
  devtools::AutoplayBot* bot = nullptr;
  std::function<void()> watch;  // called after every frame, when set
  // Every frame is drawn into it and shown, as the program's loop does, when set.
  engine::Renderer* renderer = nullptr;

  WholeGame() = default;
  WholeGame(engine::Prefs& prefs, const GameStart& start) { Start(prefs, start); }
  WholeGame(const WholeGame&) = delete;
  WholeGame& operator=(const WholeGame&) = delete;
  virtual ~WholeGame() { Stop(); }

  // Builds the game scene on `prefs` (stopping a game that runs first), as the program starts.
  void Start(engine::Prefs& prefs, const GameStart& start) {
    Stop();
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    if (start.now) engine::Clock::Set(*start.now);
    if (start.seed) engine::Random::Seed(*start.seed);
    engine::Device::ClearQuit();
    if (start.audio) {
      engine::AudioSettings silent;
      silent.synthesise = false;
      start.audio->Load(silent);
      engine::Audio::SetCurrent(start.audio);
    }
    if (start.device) engine::Device::SetServices(start.device);
    ownAudio_ = start.audio != nullptr;
    ownDevice_ = start.device != nullptr;
    if (start.dailyRewardTaken) {
      progress::PuzzlePlayerStats::dailyRewardStreakStarted.Set(engine::Clock::Now());
      progress::PuzzlePlayerStats::lastReceivedDailyReward.Set(engine::Clock::Now());
    }
    scene = std::make_unique<engine::Scene>();
    scene->input().screenWidth = start.width;
    scene->input().screenHeight = start.height;
    app::BuildGameScene(*scene, start.options);
    bot = &scene->Root().AddChild("AutoplayBot").AddComponent<devtools::AutoplayBot>();
  }
  // Quits the game and forgets its navigation, as the program ends; the store stays as it is.
  void Stop() {
    if (!scene) return;
    scene->Quit();
    scene.reset();
    bot = nullptr;
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    if (ownAudio_) engine::Audio::SetCurrent(nullptr);
    if (ownDevice_) engine::Device::SetServices(nullptr);
    ownAudio_ = ownDevice_ = false;
    script_.clear();
    std::fill(std::begin(keysHeld_), std::end(keysHeld_), false);
  }

  // One frame as the program runs it: the scripted hand or the bot's, then the frame.
  void Frame() {
    engine::InputState& in = scene->input();
    in.BeginFrame();
    std::copy(std::begin(keysHeld_), std::end(keysHeld_), std::begin(in.keysHeld));
    if (!script_.empty()) {
      Step step = script_.front();
      script_.pop_front();
      in.mouse.present = true;
      in.mouse.position = step.at;
      in.mouse.pressed[0] = step.down && !in.mouse.held[0];
      in.mouse.released[0] = !step.down && in.mouse.held[0];
      in.mouse.held[0] = step.down;
      in.backPressed = step.back;
      if (step.key) in.keys.push_back(*step.key);
    } else if (bot->Enabled()) {
      bot->FeedInput(in);
    }
    scene->Frame(FRAME, renderer);
    if (renderer && scene->FrameDrawn()) {
      if (scene->ChangedAreas().empty()) renderer->Present();
      else renderer->PresentAreas(scene->ChangedAreas());
    }
    if (watch) watch();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Frames until `done` holds or `seconds` of game time have passed; whether it held.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  std::string Shown() const { return ui::Scenes::LastShownScene().Name(); }
  // Runs until the named scene is shown and touchable (buttons held back at first, PressGuard, too).
  bool Settle(const std::string& name, double seconds = 5) {
    return RunUntil(
        [&] {
          engine::Node* n = scene->Root().FindDeep(name);
          auto* group = n ? n->GetComponent<engine::OpacityGroup>() : nullptr;
          auto* guard = n ? n->GetComponentInChildren<ui::PressGuard>() : nullptr;
          return Shown() == name && (!group || (group->alpha >= 1 && group->interactable)) && (!guard || guard->Armed());
        },
        seconds);
  }

  // The window pixel of a canvas point.
  engine::Vec2 ScreenOf(engine::Vec2 canvasPoint) const {
    float scale;
    engine::Vec2 offset;
    engine::Canvas::Fit(scene->input().screenWidth, scene->input().screenHeight, scale, offset);
    return offset + canvasPoint * scale;
  }
  // A mouse tap at the centre of the button node named `name` under `under`, played over the
  // next frames (the bot stays out of it until the tap is done).
  void Tap(const std::string& under, const std::string& name) {
    engine::Node* root = scene->Root().FindDeep(under);
    ASSERT_NE(root, nullptr) << under;
    engine::Node* node = root->FindDeep(name);
    ASSERT_NE(node, nullptr) << under << "/" << name;
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    TapAt(ScreenOf(button->CanvasRect().Center()));
    Frames(4);
  }
  // A tap at the centre of a button's node.
  void TapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    auto* element = node->GetComponent<engine::Button>();
    ASSERT_NE(element, nullptr) << node->Name() << " is not a button";
    TapAt(ScreenOf(element->CanvasRect().Center()));
    Frames(4);
  }
  // The node at `path` ("Music/Switch") under the scene node named `under`.
  engine::Node* Find(const std::string& under, const std::string& path) const {
    engine::Node* n = scene->Root().FindDeep(under);
    size_t start = 0;
    while (n && start <= path.size()) {
      size_t slash = path.find('/', start);
      n = n->FindDeep(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return n;
  }
  // From the splash to the mode menu, by the player's hand (the bot is switched off).
  void ToModeMenu() {
    bot->SetEnabled(false);
    ASSERT_TRUE(RunUntil(
        [this] {
          engine::Node* area = Find("StartSplashScene", "TouchArea");
          return area && area->GetComponent<engine::Button>()->interactable;
        },
        10));
    Tap("StartSplashScene", "TouchArea");
    ASSERT_TRUE(Settle("ModeSelectScene")) << Shown();
  }
  void TapAt(engine::Vec2 screen) {
    for (bool down : {true, true, false, false}) script_.push_back({screen, down, false, {}});
  }
  // The pointer at a window pixel in the next frame, down or up, with the back key (Escape) or not:
  // one frame of a press played by hand.
  void Hand(engine::Vec2 screen, bool down, bool back = false) {
    script_.push_back({screen, down, back, {}});
    Frame();
  }
  // The back key (Escape) in the next frame.
  void PressBack() {
    script_.push_back({scene->input().mouse.position, false, true, {}});
    Frame();
  }
  // One key in the next frame.
  void PressKey(engine::Key key, bool shift = false, bool ctrl = false) {
    script_.push_back({scene->input().mouse.position, false, false, engine::KeyPress{key, shift, ctrl}});
    Frame();
  }

  // A key pressed in the next frame and held down from then on, until LetGoKey.
  void HoldKey(engine::Key key) {
    keysHeld_[static_cast<int>(key)] = true;
    PressKey(key);
  }
  // The held key let go in the next frame.
  void LetGoKey(engine::Key key) {
    keysHeld_[static_cast<int>(key)] = false;
    Frame();
  }

  std::shared_ptr<model::Sequence> Sequence() const { return game::GameController::Instance().GetCurrentSequence(); }

 private:
  struct Step {
    engine::Vec2 at;
    bool down = false;
    bool back = false;
    std::optional<engine::KeyPress> key;
  };
  std::deque<Step> script_;
  bool keysHeld_[engine::KEY_COUNT] = {};
  bool ownAudio_ = false, ownDevice_ = false;  // put in by Start, taken out by Stop
};

// The test fixture: the game on an in-memory store that outlives its starts. Built by default at
// once, as --lang gives `lang`, in a `width` x `height` window, with today's daily reward taken,
// silent audio and the headless device; a fixture that starts the game itself passes `Later`.
class PlayedGame : public ::testing::Test, public WholeGame {
 protected:
  engine::Prefs prefs;  // in memory
  engine::AudioEngine audio;
  engine::HeadlessDeviceServices device;

  explicit PlayedGame(int width = 540, int height = 960, std::string lang = "") {
    GameStart start;
    start.audio = &audio;
    start.device = &device;
    start.dailyRewardTaken = true;
    start.width = width;
    start.height = height;
    start.options.lang = std::move(lang);
    Start(start);
  }
  struct Later {};
  explicit PlayedGame(Later) {}
  ~PlayedGame() override { Stop(); }  // while the store and the audio engine are still here

  using WholeGame::Start;
  void Start(const GameStart& start) { WholeGame::Start(prefs, start); }

  // The tutorial done: the second sequence, the first whose clock runs out, is the one played next
  // (by the bot too, when the game runs already).
  void PastTheTutorial() {
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceCompleted.KeyFor(1), 1);
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceUnlockState.KeyFor(2), 1);
    if (bot) bot->sequencesToComplete = 2;
  }
};

}  // namespace mavrel::apptest
