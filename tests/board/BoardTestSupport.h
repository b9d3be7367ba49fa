// A headless board scene for the board tests: controller, board, input handler, camera, a fixed
// frame step, and a recorder of the board's messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardBuilder.h"
#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileAreaController.h"
#include "board/TileMoveController.h"
#include "board/TilePoolBehaviour.h"
#include "board/TileSetup.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/headless/Replay.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "input/InputHandler.h"
#include "tests/support/model/PlayedBoards.h"
#include "model/LevelDefinition.h"
#include "model/LevelShufflePair.h"

namespace mavrel::boardtest {

// Writes down which board messages arrived, with the frame they came in.
class MessageRecorder : public engine::Component,
                        public game::StartGameMessage,
                        public game::LevelCompletedMessage,
                        public game::PictureCompletedMessage,
                        public game::StartNextLevelMessage {
 public:
  struct Entry {
    std::string name;
    long frame;
  };
  std::vector<Entry> entries;
  void ListenStartGame() override { Add("StartGame"); }
  void ListenLevelCompleted() override { Add("LevelCompleted"); }
  void OnPictureCompleted() override { Add("PictureCompleted"); }
  void ListenStartNextLevel(model::LevelShufflePair&) override { Add("StartNextLevel"); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.name);
    return out;
  }
  const Entry* Find(const std::string& name) const {
    for (auto& e : entries)
      if (e.name == name) return &e;
    return nullptr;
  }

 private:
  void Add(const char* name) { entries.push_back({name, time().frameCount}); }
};

// Patterns the tests can tell apart: pattern k is named "pattern-k".
inline board::BoardArt TestArt(int patternCount = 16) {
  board::BoardArt art;
  auto background = std::make_shared<engine::Sprite>();
  background->name = "background";
  art.tileBackground = background;
  for (int k = 1; k <= patternCount; ++k) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "pattern-" + std::to_string(k);
    art.patterns.push_back(s);
  }
  return art;
}

inline std::shared_ptr<const model::LevelDefinition> Level(int number, const char* text) {
  return std::make_shared<const model::LevelDefinition>(number, text);
}

// The text form of a board's type numbers, row by row.
inline std::string Text(const model::Grid& grid) {
  std::string out;
  for (int v : grid.TypeNumbers()) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

struct BoardScene : ::testing::Test {
  static constexpr float ORTHO = 4.2666667f;  // 4 board units are 900 of 1920 pixels

  engine::Scene scene;
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::HeadlessBackend> ownedBackend;
  std::unique_ptr<engine::Application> app;
  game::GameController* controller = nullptr;
  input::InputHandler* inputHandler = nullptr;
  engine::Camera* camera = nullptr;
  MessageRecorder* recorder = nullptr;
  board::Board board;
  size_t gridUpdatesFrom = 0;  // the kept moves before the last ClearGridUpdates

  // The shuffled board after every commit since the last ClearGridUpdates, read back from the
  // game's kept moves.
  std::vector<std::string> GridUpdates() const {
    std::vector<std::string> boards;
    for (const std::vector<int>& board : testsupport::BoardsAfterEachMove(controller->PlayedMoves(), gridUpdatesFrom)) {
      std::string out;
      for (int v : board) out += (out.empty() ? "" : ",") + std::to_string(v);
      boards.push_back(out);
    }
    return boards;
  }
  void ClearGridUpdates() { gridUpdatesFrom = testsupport::KeptMoveCount(controller->PlayedMoves()); }

  void SetUp() override {
    engine::Random::Seed(7);
    game::Globals::touchEnabled = true;
    ownedBackend = std::make_unique<engine::HeadlessBackend>(std::make_unique<engine::NullRenderer>(1080, 1920));
    backend = ownedBackend.get();
    engine::Node& root = scene.Root();
    engine::Node& cameraNode = root.AddChild("Main Camera");
    cameraNode.transform().localPosition = {1.5f, 1.5f, -10};
    camera = &cameraNode.AddComponent<engine::Camera>();
    camera->orthographicSize = ORTHO;
    scene.SetMainCamera(camera);
    engine::Node& gc = root.AddChild("GameController");
    controller = &gc.AddComponent<game::GameController>();
    recorder = &gc.AddComponent<MessageRecorder>();
    inputHandler = &gc.AddComponent<input::InputHandler>();
    inputHandler->ObjectDetectorType = input::NodeDetectorTypes::RAYCAST3D;
    board = board::BuildBoard(gc, TestArt());
    app = std::make_unique<engine::Application>(*backend, scene);
    Step();  // everything starts: the pool fills, the tile area sizes itself
    // The board rests at its place in play (a sequence start would put it there).
    board.tileArea->transform().localPosition = board.tileAreaController->screenCenter;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  board::GridController& Grid() { return *board.gridControllerBehaviour->gridController(); }

  // Starts a picture as the game would and lets its start sequence run until play begins.
  void StartPicture(const char* target, const char* shuffle, bool waitForPlay = true) {
    model::LevelShufflePair pair(model::LevelNumber(1, 1), Level(1, target), Level(1, shuffle));
    controller->Broadcast<game::StartNextLevelMessage>(pair);
    if (waitForPlay) StepSeconds(1.8f);
  }

  // The screen pixel of a board point (tile (row, column) is centred at x = column, y = row).
  engine::Vec2 Screen(float x, float y) const { return camera->WorldToScreen({x, y, 0}, 1080, 1920); }
  static constexpr float PIXELS_PER_TILE = 1920.0f / (2 * ORTHO);

  // Feeds a replay to the headless backend, counting its frames from the next one.
  void Play(const std::string& replayText) {
    engine::Replay replay = engine::ParseReplay(replayText, "test");
    long offset = scene.time().frameCount;
    auto script = engine::MakeReplayScript(replay);
    backend->inputScript = [script, offset](engine::InputState& input, long frame) mutable {
      if (frame - offset >= 1) script(input, frame - offset);
    };
    lastReplayFrame_ = offset + replay.LastFrame();
  }
  // Runs until the replay given last has played out.
  void PlayOut(int extraFrames = 1) {
    while (scene.time().frameCount < lastReplayFrame_) Step();
    Step(extraFrames);
  }

 private:
  long lastReplayFrame_ = 0;
};

}  // namespace mavrel::boardtest
