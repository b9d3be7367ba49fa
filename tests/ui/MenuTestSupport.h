// A headless game scene with the menu and result scenes built by their builders, a fixed clock, an
// in-memory preference store, five small sequences, and helpers that drive taps and swipes through
// the real input path.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "game/GameController.h"
#include "core/SequenceMessages.h"
#include "core/SceneHooks.h"
#include "input/InputHandler.h"
#include "input/TouchTimeUtil.h"
#include "model/LevelLoader.h"
#include "model/SequenceCompletion.h"
#include "model/SequenceLoader.h"
#include "progress/CompletionRewards.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/kit/HistoryApi.h"
#include "ui/results/LevelCompletedScene.h"
#include "ui/results/LevelFailedScene.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/menus/ModeSelection.h"
#include "ui/kit/OptionalScenes.h"
#include "ui/kit/PressGuard.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/SceneBuilders.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/SequenceCardController.h"
#include "ui/menus/SequenceSelection.h"

namespace mavrel::ui::testing {

using engine::Node;
using progress::PuzzlePlayerStats;

constexpr double FRAME = 1.0 / 60.0;
inline const engine::DateTime NOW{2024, 5, 1, 12, 0, 0};

// The game flow's scene changes, mapped onto the scenes these tests build.
class TestSceneHooks : public game::SceneHooks {
 public:
  static SceneClass ClassOf(game::SceneId id) {
    switch (id) {
      case game::SceneId::ModeSelectScene: return SceneClassOf<ModeSelectScene>();
      case game::SceneId::LevelSelectScene: return SceneClassOf<LevelSelectScene>();
      case game::SceneId::LevelCompletedScene: return SceneClassOf<LevelCompletedScene>();
      case game::SceneId::LevelFailedScene: return SceneClassOf<LevelFailedScene>();
      case game::SceneId::LootBoxOpenScene2: return RegisteredSceneClass<LOOT_BOX_OPEN_SCENE_2>();
      case game::SceneId::MoveChallengeSelectScene: return SceneClassOf<MoveChallengeSelectScene>();
      default: return {};
    }
  }
  void RootChangeTo(game::SceneId s) override { HistoryApi::RootChangeTo(ClassOf(s)); }
  void ChangeTo(game::SceneId s) override { HistoryApi::ChangeTo(ClassOf(s)); }
  void Previous(game::SceneId s) override { HistoryApi::Previous(ClassOf(s)); }
  void OverrideReturnTarget(game::SceneId s) override { HistoryApi::OverrideReturnTarget(ClassOf(s)); }
  void SetSelectedSequence(int n) override { SequenceSelection::SetSelectedSequence(n); }
};

// The sequences of every test: 3, 4 (with the loot downgrade), 5, 6 and 3 pictures.
inline std::vector<engine::TextResource> TestSequences() {
  return {{"sequence-1", "1-1,2-1,3-1|n"},
          {"sequence-2", "4-1,5-1,6-1,7-1|y"},
          {"sequence-3", "8-1,9-1,10-1,11-1,12-1|n"},
          {"sequence-4", "13-1,14-1,15-1,16-1,17-1,18-1|n"},
          {"sequence-5", "19-1,20-1,21-1|n"}};
}

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(1234);
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set(NOW);
    engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
    ASSERT_TRUE(model::LevelLoader::LoadFromFolder(engine::Resources::Root()));
    ASSERT_TRUE(model::SequenceLoader::LoadSequences(TestSequences()));
    game::SceneHooks::Set(&hooks);
    BeforeBuild();
    Build();
  }
  // The scene goes before the hooks it was given.
  void TearDown() override { scene.reset(); }

  // Preference values the scenes must see from their first frame are written here.
  virtual void BeforeBuild() {}

  void Build() {
    scene = std::make_unique<engine::Scene>();
    controllerNode = &scene->Root().AddChild("GameController");
    controller = &controllerNode->AddComponent<game::GameController>();
    controllerNode->AddComponent<input::InputHandler>();
    events = &controllerNode->AddComponent<engine::UiEventSystem>();
    Node& canvas = controllerNode->AddChild("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildMenuBackground(canvas);
    modeNode = &BuildModeSelectScene(canvas);
    levelNode = &BuildLevelSelectScene(canvas);
    challengeNode = &BuildMoveChallengeSelectScene(canvas);
    completedNode = &BuildLevelCompletedScene(canvas);
    failedNode = &BuildLevelFailedScene(canvas);
    Frames(1);  // every scene registers before its first frame
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene->Frame(FRAME);
      scene->input().BeginFrame();
    }
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // Shows a scene and lets its fade finish.
  template <class T>
  void Show() {
    HistoryApi::RootChangeTo<T>();
    Seconds(0.5f);
  }

  // Lets a result scene stand until its buttons take presses.
  void Stand() { Seconds(PressGuard::STAND_SECONDS); }

  // A tap (mouse press and release) at a canvas point.
  void Tap(engine::Vec2 at) {
    auto& m = scene->input().mouse;
    m.position = at;
    m.held[0] = m.pressed[0] = true;
    Frames(1);
    m.held[0] = false;
    m.released[0] = true;
    Frames(1);
  }
  // Taps the centre of a button.
  void Tap(const engine::Button& b) { Tap(b.CanvasRect().Center()); }

  // A one-finger horizontal swipe of `fraction` screen widths, in `steps` frames.
  void Swipe(float fraction, engine::Vec2 from = {540, 1000}, int steps = 8) {
    auto& in = scene->input();
    auto touch = [&](engine::TouchPhase phase, float x) {
      engine::Touch t;
      t.fingerId = 3;
      t.phase = phase;
      t.position = {x, from.y};
      in.touches = {t};
      Frames(1);
    };
    float dx = fraction * static_cast<float>(in.screenWidth);
    touch(engine::TouchPhase::Began, from.x);
    for (int i = 1; i <= steps; ++i) touch(engine::TouchPhase::Moved, from.x + dx * i / steps);
    touch(engine::TouchPhase::Ended, from.x + dx);
    in.touches.clear();
    Frames(1);
  }

  SequenceCardController& Card(const char* name) const {
    return *levelNode->FindDeep(name)->GetComponent<SequenceCardController>();
  }
  SequenceCardController& Centre() const { return Card("CenterCard"); }
  engine::Button& ButtonOf(Node& root, const char* path) const {
    return *root.FindDeep(path)->GetComponent<engine::Button>();
  }

  static void Unlock(int n) { PuzzlePlayerStats::sequenceUnlockState.Set(PuzzlePlayerStats::sequenceUnlockState.KeyFor(n), 1); }
  static void MarkCompleted(int n, bool hard) {
    auto& stat = hard ? PuzzlePlayerStats::sequenceHardCompleted : PuzzlePlayerStats::sequenceCompleted;
    stat.Set(stat.KeyFor(n), 1);
  }
  // What a game does as it ends: credits `boxes` (and starts the cool-down when it was over), then
  // announces the completion, telling whether the reward was cooling down.
  void EndGame(int sequence, std::vector<progress::LootBoxType> boxes) {
    auto played = model::SequenceLoader::FindSequence(sequence);
    const auto credited = progress::CompletionRewards::Credit(played.get(), boxes, controller->GetModeType());
    model::SequenceCompletion completion(played, std::move(boxes));
    if (!credited.hasCooldownEnded) completion.SetRewardCoolingDownUntil(credited.coolDownEnd);
    controller->Broadcast<game::SequenceCompletedMessage>(completion);
  }
  void SetCoolDownEnd(int n, bool hard, const engine::DateTime& end) {
    auto& cd = hard ? PuzzlePlayerStats::hardSequenceRewardCoolDown : PuzzlePlayerStats::sequenceRewardCoolDown;
    prefs.SetString(cd.KeyFor(n), end.ToString());
  }

  engine::Prefs prefs;
  TestSceneHooks hooks;
  std::unique_ptr<engine::Scene> scene;
  Node* controllerNode = nullptr;
  game::GameController* controller = nullptr;
  engine::UiEventSystem* events = nullptr;
  Node* modeNode = nullptr;
  Node* levelNode = nullptr;
  Node* challengeNode = nullptr;
  Node* completedNode = nullptr;
  Node* failedNode = nullptr;
};

}  // namespace mavrel::ui::testing
