// A whole game scene played headless at 60 frames a second: the autoplay bot as the player's hand
// where it is enabled, and taps and keys a test gives through the same input the backends fill.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "devtools/AutoplayBot.h"
#include "engine/Audio.h"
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
#include "engine/Ui.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/GameController.h"
#include "model/Sequence.h"
#include "ui/Scenes.h"

namespace mavrel::apptest {

class PlayedGame : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;

  engine::Prefs prefs;  // in memory
  engine::AudioEngine audio;
  engine::HeadlessDeviceServices device;
  std::unique_ptr<engine::Scene> scene;
  devtools::AutoplayBot* bot = nullptr;

  // `width` x `height` is the window in pixels; `lang` as --lang gives it.
  explicit PlayedGame(int width = 540, int height = 960, std::string lang = "") {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(3);
    engine::AudioSettings silent;
    silent.synthesise = false;
    audio.Load(silent);
    engine::Audio::SetCurrent(&audio);
    engine::Device::SetServices(&device);
    // Today's daily reward is taken already: these games go from the splash to the mode menu.
    progress::PuzzlePlayerStats::dailyRewardStreakStarted.Set(engine::Clock::Now());
    progress::PuzzlePlayerStats::lastReceivedDailyReward.Set(engine::Clock::Now());
    scene = std::make_unique<engine::Scene>();
    scene->input().screenWidth = width;
    scene->input().screenHeight = height;
    app::Options options;
    options.lang = std::move(lang);
    app::BuildGameScene(*scene, options);
    bot = &scene->Root().AddChild("AutoplayBot").AddComponent<devtools::AutoplayBot>();
  }
  ~PlayedGame() override {
    scene->Quit();
    scene.reset();
    engine::Audio::SetCurrent(nullptr);
    engine::Device::SetServices(nullptr);
  }

  // The tutorial done: the second sequence, the first whose clock runs out, is the one played next.
  void PastTheTutorial() {
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceCompleted.KeyFor(1), 1);
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceUnlockState.KeyFor(2), 1);
    bot->sequencesToComplete = 2;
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
    scene->Frame(FRAME);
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
  // Runs until the named scene is shown and touchable.
  bool Settle(const std::string& name, double seconds = 5) {
    return RunUntil(
        [&] {
          engine::Node* n = scene->Root().FindDeep(name);
          auto* group = n ? n->GetComponent<engine::OpacityGroup>() : nullptr;
          return Shown() == name && (!group || (group->alpha >= 1 && group->interactable));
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
  // The back key (Escape) in the next frame.
  void PressBack() {
    script_.push_back({scene->input().mouse.position, false, true, {}});
    Frame();
  }
  // One key in the next frame.
  void PressKey(engine::Key key, bool shift = false) {
    script_.push_back({scene->input().mouse.position, false, false, engine::KeyPress{key, shift}});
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
};

}  // namespace mavrel::apptest
