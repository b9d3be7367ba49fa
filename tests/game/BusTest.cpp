// Singletons and the message bus: registration, the missing-instance error, and delivery order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "core/PlayMessages.h"
#include "core/LootBoxMessages.h"

using namespace mavrel;
using engine::LogLevel;

namespace {

class SoundThing : public game::TorvaneSingletonBehaviour<SoundThing> {};

using Trace = std::vector<std::string>;

// Receives two kinds and records them with its name.
class Listener : public engine::Component, public game::PauseGameMessage, public game::StartGameMessage {
 public:
  Listener(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  void ListenPauseGame(bool paused) override { trace_.push_back(name_ + (paused ? ":pause" : ":resume")); }
  void ListenStartGame() override {
    trace_.push_back(name_ + ":start");
    if (nested) game::GameController::Instance().Broadcast<game::PauseGameMessage>(true);
  }
  bool nested = false;

 private:
  Trace& trace_;
  std::string name_;
};

struct Bus : ::testing::Test {
  engine::Scene scene;
  engine::Node& controllerNode = scene.Root().AddChild("GameController");
  game::GameController& controller = controllerNode.AddComponent<game::GameController>();
  Trace trace;
};

}  // namespace

TEST(Singleton, InstanceAndItsErrors) {
  EXPECT_FALSE(SoundThing::IsInstantiated());
  try {
    SoundThing::Instance();
    FAIL() << "expected the missing-instance error";
  } catch (const game::MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "SoundThing Singleton has not been initialized.");
  }
  engine::Scene scene;
  engine::LogCapture capture;
  auto& first = scene.Root().AddChild("a").AddComponent<SoundThing>();
  EXPECT_TRUE(SoundThing::IsInstantiated());
  EXPECT_EQ(&SoundThing::Instance(), &first);
  auto& second = scene.Root().AddChild("b").AddComponent<SoundThing>();
  EXPECT_EQ(capture.Count(LogLevel::Error,
                          "SINGLETON INSTANCE IS OVERRIDDEN! Do not use Singleton behaviour more that once with "
                          "same script type: SoundThing"),
            1);
  EXPECT_EQ(&SoundThing::Instance(), &second);
  first.Destroy();  // only empties the slot when it holds this component
  EXPECT_EQ(&SoundThing::Instance(), &second);
  second.Destroy();
  EXPECT_FALSE(SoundThing::IsInstantiated());
}

TEST_F(Bus, ReachesTheWholeSubtreeDepthFirstAndNothingOutside) {
  controllerNode.AddComponent<Listener>(trace, "self");
  engine::Node& a = controllerNode.AddChild("a");
  a.AddComponent<Listener>(trace, "a");
  a.AddChild("a1").AddChild("a1x").AddComponent<Listener>(trace, "a1x");
  controllerNode.AddChild("b").AddComponent<Listener>(trace, "b");
  scene.Root().AddChild("outside").AddComponent<Listener>(trace, "outside");

  controller.Broadcast<game::PauseGameMessage>(true);
  EXPECT_EQ(trace, (Trace{"self:pause", "a:pause", "a1x:pause", "b:pause"}));
  trace.clear();
  game::GameController::BroadcastToTarget<game::PauseGameMessage>(a, false);
  EXPECT_EQ(trace, (Trace{"a:resume", "a1x:resume"}));
}

TEST_F(Bus, NestedBroadcastIsDeliveredBeforeTheOuterGoesOn) {
  auto& first = controllerNode.AddChild("first").AddComponent<Listener>(trace, "first");
  first.nested = true;
  controllerNode.AddChild("second").AddComponent<Listener>(trace, "second");
  controller.Broadcast<game::StartGameMessage>();
  EXPECT_EQ(trace, (Trace{"first:start", "first:pause", "second:pause", "second:start"}));
}

TEST_F(Bus, AKindWithoutReceiversDoesNothing) {
  controllerNode.AddComponent<Listener>(trace, "self");
  controller.Broadcast<game::InitOpenLootBoxSceneMessage>();
  EXPECT_TRUE(trace.empty());
}
