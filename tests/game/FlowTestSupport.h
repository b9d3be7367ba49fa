// The game-flow fixture: a headless scene with the controller, the statistics and the clock on the
// bus, stand-ins for the board and the score panel, recorders for the scene and platform hooks, a
// small level and sequence catalogue, an in-memory store and a set clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/UiText.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"
#include "tests/support/services/PlatformRecorder.h"
#include "audio/VibrationManager.h"
#include "game/NormalGameMode.h"
#include "core/SceneHooks.h"
#include "game/TimeCounter.h"
#include "model/LevelDefinition.h"
#include "model/LevelLoader.h"
#include "model/SequenceCompletion.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game::fixtures {

using Trace = std::vector<std::string>;

// Records every navigation and widget switch as one line ("RootChangeTo LevelFailedScene").
class RecordingScenes : public SceneHooks {
 public:
  void RootChangeTo(SceneId s) override { calls.push_back("RootChangeTo " + std::string(SceneIdName(s))); }
  void ChangeTo(SceneId s) override { calls.push_back("ChangeTo " + std::string(SceneIdName(s))); }
  void Previous(SceneId s) override { calls.push_back("Previous " + std::string(SceneIdName(s))); }
  void SetSelectedSequence(int n) override { calls.push_back("SetSelectedSequence " + std::to_string(n)); }
  void EnableTimeCardButtons(bool on) override { calls.push_back(std::string("EnableTimeCardButtons ") + (on ? "1" : "0")); }
  void ActivateShapeCounter(bool on) override { calls.push_back(std::string("ActivateShapeCounter ") + (on ? "1" : "0")); }
  void SetShapeCounterText(int total, int current) override {
    calls.push_back("SetShapeCounterText " + std::to_string(current) + "/" + std::to_string(total));
  }
  void OverwriteShuffledBoard(std::shared_ptr<const model::LevelDefinition> shuffled) override {
    std::string tiles;
    for (int t : shuffled->ListTiles()) tiles += (tiles.empty() ? "" : ",") + std::to_string(t);
    calls.push_back("OverwriteShuffledBoard " + tiles);
  }
  std::string Last() const { return calls.empty() ? "" : calls.back(); }
  Trace calls;
};

// Stands in for the board and its tile area: remembers the pictures it was asked to build, and
// answers a level switch as the tile area does, with a start-next-level message for the new picture.
class FakeBoard : public engine::Component, public StartNextLevelMessage, public SwitchLevelMessage {
 public:
  void ListenStartNextLevel(model::LevelShufflePair& pair) override {
    built.push_back(pair.levelNumber.ToString());
    hadShuffle.push_back(pair.shuffle != nullptr);
  }
  void OnSwitchLevel(model::LevelShufflePair& pair) override {
    GameController::Instance().Broadcast<StartNextLevelMessage>(pair);
  }
  Trace built;
  std::vector<bool> hadShuffle;
};

// Stands in for the level-completed scene's score panel: remembers what each completion shows.
class FakeScorePanel : public engine::Component, public SequenceCompletedMessage {
 public:
  void ListenSequenceCompleted(model::SequenceCompletion& completion) override {
    boxes.push_back(completion.lootBoxesGiven());
    coolingDownUntil = completion.rewardCoolingDownUntil();
  }
  std::vector<std::vector<progress::LootBoxType>> boxes;
  std::optional<engine::DateTime> coolingDownUntil;  // of the last completion
};

// Records the flow's messages in the order they arrive.
class FlowRecorder : public engine::Component,
                     public StartSequenceMessage,
                     public PauseGameMessage,
                     public TimeUpMessage,
                     public SequenceCompletedMessage,
                     public SequenceFailedMessage,
                     public SequenceAbortedMessage,
                     public EndGameMessage,
                     public UnlockSequenceMessage {
 public:
  void ListenStartSequence(model::Sequence& s) override { trace.push_back("StartSequence " + s.ToString()); }
  void ListenPauseGame(bool p) override { trace.push_back(p ? "Pause" : "Resume"); }
  void OnTimeUp() override { trace.push_back("TimeUp"); }
  void ListenSequenceCompleted(model::SequenceCompletion& c) override {
    trace.push_back("SequenceCompleted " + c.sequence()->ToString());
  }
  void ListenSequenceFailed(model::Sequence& s) override { trace.push_back("SequenceFailed " + s.ToString()); }
  void ListenSequenceAborted(model::Sequence& s) override { trace.push_back("SequenceAborted " + s.ToString()); }
  void ListenEndGame() override { trace.push_back("EndGame"); }
  void OnUnlockSequenceMessage(model::Sequence& s) override { trace.push_back("UnlockSequence " + s.ToString()); }
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& t : trace) n += t == line;
    return n;
  }
  Trace trace;
};

inline const engine::DateTime NOON{2024, 5, 1, 12, 0, 0};
inline constexpr double FRAME = 1.0 / 60.0;

// Sequences: 1 = pictures 1, 2, 3; 2 = picture 2, loot downgraded; 3 = pictures 3, 1. All 30 s.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetCurrent(&prefs);
    engine::Clock::Set(NOON);
    engine::Random::Seed(4242);
    SceneHooks::Set(&scenes);
    platform.Start();
    audio.onPost = [this](std::string_view name) { sounds.emplace_back(name); };
    engine::Audio::SetCurrent(&audio);
    ASSERT_TRUE(model::LevelLoader::LoadLevelDefinitions(
        {{"level-1", "1,2,3,0"}, {"level-2", "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0"}, {"level-3", "1,1,2,0"}}));
    ASSERT_TRUE(model::SequenceLoader::LoadSequences(
        {{"sequence-1", "1-1,2-1,3-1|n"}, {"sequence-2", "2-1|y"}, {"sequence-3", "3-1,1-1|n"}}));

    scene = std::make_unique<engine::Scene>();
    engine::Node& root = scene->Root().AddChild("GameController");
    controller = &root.AddComponent<GameController>();
    root.AddComponent<progress::PuzzlePlayerStats>();
    root.AddComponent<audio::VibrationManager>();
    engine::Node& game = root.AddChild("GameScene");
    clockText = &game.AddChild("Clock").AddComponent<engine::UiText>();
    pulse = &game.AddChild("Pulse").AddComponent<engine::Animator>();
    pulse->AddState({TimeCounter::TIME_OUT_STATE, 0.5f, false, "", {}, {}});
    pulse->AddState({TimeCounter::TIME_OUT_REST_STATE, 0.0f, false, "", {}, {}});
    counter = &game.AddComponent<TimeCounter>();
    counter->timeLeftText = clockText;
    counter->timeOutAnim = pulse;
    board = &game.AddChild("Board").AddComponent<FakeBoard>();
    scorePanel = &game.AddChild("ScorePanel").AddComponent<FakeScorePanel>();
    recorder = &game.AddComponent<FlowRecorder>();
    scene->Frame(FRAME);  // start-up
  }

  // The scene goes before the hooks and the engine it was given.
  void TearDown() override { scene.reset(); }

  // What a sequence card does: the mode for the sequence, initialised, new, started.
  std::shared_ptr<NormalGameMode> StartSequence(int number, bool hard = false) {
    sequence = model::SequenceLoader::FindSequence(number);
    sequence->SetIsHard(hard);
    auto mode = std::make_shared<NormalGameMode>();
    mode->InitGameMode(sequence);
    mode->CreateNew();
    controller->StartMode(mode);
    return mode;
  }

  void Frames(double seconds) {
    const int n = static_cast<int>(seconds / FRAME + 0.5);
    for (int i = 0; i < n; ++i) scene->Frame(FRAME);
  }

  // What the board sends for one picture: ready to play, solved after `seconds`, animation done.
  void SolvePicture(double seconds) {
    controller->Broadcast<StartGameMessage>();
    Frames(seconds);
    controller->Broadcast<LevelCompletedMessage>();
    Frames(0.5);  // the final-order animation; the clock stands still
    controller->Broadcast<PictureCompletedMessage>();
  }

  void CompleteSequence(int number, bool hard = false) {
    StartSequence(number, hard);
    const size_t pictures = sequence->levels.size();
    for (size_t i = 0; i < pictures; ++i) SolvePicture(1.0);
  }

  // The names of the sound events posted, in order.
  Trace SoundsStartingWith(std::string_view prefix) const {
    Trace found;
    for (const auto& s : sounds)
      if (s.rfind(prefix, 0) == 0) found.push_back(s);
    return found;
  }

  engine::Prefs prefs;
  engine::AudioEngine audio;
  Trace sounds;
  RecordingScenes scenes;
  testsupport::PlatformRecorder platform;
  std::unique_ptr<engine::Scene> scene;
  GameController* controller = nullptr;
  TimeCounter* counter = nullptr;
  engine::UiText* clockText = nullptr;
  engine::Animator* pulse = nullptr;
  FakeBoard* board = nullptr;
  FakeScorePanel* scorePanel = nullptr;
  FlowRecorder* recorder = nullptr;
  std::shared_ptr<model::Sequence> sequence;
};

}  // namespace mavrel::game::fixtures
