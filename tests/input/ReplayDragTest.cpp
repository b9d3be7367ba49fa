// A replay file drives the headless backend: a scripted drag reaches a touch listener as start,
// moves and end, and a steady drag allocates nothing per frame.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/headless/Replay.h"
#include "tests/support/allocations/CountingAllocator.h"
#include "tests/input/InputTestSupport.h"

using namespace mavrel;
using namespace mavrel::input;
using namespace mavrel::input::testing;

namespace {

// Follows a drag like the board does: looks at the first event and casts a ray on every move.
class DragFollower : public TouchListener {
 public:
  Log log;
  int hits = 0;
  void OnStart() override {
    TouchListener::OnStart();
    OnTouchStart().Add(Handler::Of<&DragFollower::Started>(*this));
    OnTouchMove().Add(Handler::Of<&DragFollower::Moved>(*this));
    OnTouchEnd().Add(Handler::Of<&DragFollower::Ended>(*this));
  }
  void Started(const InputEventList& e) { log.push_back(Note("start", *e[0])); }
  void Moved(const InputEventList& e) {
    engine::RaycastHit hit;
    if (engine::Physics::RaycastFromCamera(scene(), e[0]->CurrentPosition(), hit)) ++hits;
    if (recording) log.push_back(Note("move", *e[0]));
  }
  void Ended(const InputEventList& e) { log.push_back(Note("end", *e[0])); }
  bool recording = true;

 private:
  static std::string Note(const char* what, const InputEvent& e) {
    std::string s = std::string(what) + " " + std::to_string(static_cast<int>(e.CurrentPosition().x)) + "," +
                    std::to_string(static_cast<int>(e.CurrentPosition().y));
    if (e.TouchedObject()) s += " on " + e.TouchedObject()->Name();
    return s;
  }
};

// A camera over a 4 x 4 board of box colliders, an input handler and a drag follower.
class ReplayDrag : public ::testing::Test {
 protected:
  ReplayDrag() : backend(nullptr, 1.0 / 60.0), app(backend, scene) {
    auto& camNode = scene.Root().AddChild("Camera");
    camNode.transform().localPosition = {0, 0, -10};
    auto& cam = camNode.AddComponent<engine::Camera>();
    scene.SetMainCamera(&cam);  // 192 pixels a unit on 1080 x 1920
    auto& board = scene.Root().AddChild("Board");
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        auto& tile = board.AddChild("tile" + std::to_string(r) + std::to_string(c));
        tile.SetTag("tile");
        tile.transform().localPosition = {c - 1.5f, 1.5f - r, 0};
        tile.AddComponent<engine::BoxCollider>();
      }
    auto& inputNode = scene.Root().AddChild("Input");
    handler = &inputNode.AddComponent<InputHandler>();
    handler->ObjectDetectorType = NodeDetectorTypes::RAYCAST3D;
    follower = &inputNode.AddComponent<DragFollower>();
  }

  void Run(long frames) {
    for (long i = 0; i < frames; ++i) app.Step();
  }

  engine::Scene scene;
  engine::HeadlessBackend backend;
  engine::Application app;
  InputHandler* handler = nullptr;
  DragFollower* follower = nullptr;
};

TEST_F(ReplayDrag, AScriptedDragReachesTheListener) {
  // Tile (row 1, column 0) has its centre at world (-1.5, 0.5): pixel (252, 864).
  backend.inputScript = engine::MakeReplayScript(engine::ParseReplay(R"(
      # press on a tile, drag it two tiles right in four frames, then lift
      2 drag 0 252 864 636 864 4
      wait 3
      down 1 1000 100
      +2 up 1 1000 100
  )", "drag.txt"));
  Run(14);
  EXPECT_EQ(follower->log, (Log{"start 252,864 on tile10", "move 348,864 on tile10", "move 444,864 on tile10",
                                "move 540,864 on tile10", "move 636,864 on tile10", "end 636,864 on tile10",
                                "start 1000,100", "end 1000,100"}));
  EXPECT_EQ(follower->hits, 4);
  EXPECT_TRUE(handler->EventsToPass().empty());
}

TEST_F(ReplayDrag, ASteadyDragAllocatesNothingPerFrame) {
  backend.inputScript = engine::MakeReplayScript(engine::ParseReplay(
      "drag 0 252 864 828 864 200\nwait 5\nmouse-drag 252 864 828 864 200\n", "long.txt"));
  follower->recording = false;
  Run(20);  // warm up: the press, its detection and the first moves
  long before = testsupport::AllocationCount();
  Run(150);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0);
  EXPECT_EQ(follower->hits, 167);  // the first two steps of 2.88 pixels stay within the move threshold
  Run(240);
  // The touched tile is the one under the press, for the whole press.
  EXPECT_EQ(follower->log, (Log{"start 252,864 on tile10", "end 828,864 on tile10", "start 252,864 on tile10",
                                "end 828,864 on tile10"}));
}

}  // namespace
