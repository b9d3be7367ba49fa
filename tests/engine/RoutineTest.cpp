// Routines: every kind of wait, children, stepping by hand, stopping, and the frame loop's time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

using namespace mavrel::engine;

namespace {

struct Host : Component {};

struct Fixture : ::testing::Test {
  Scene scene;
  Host& host = scene.Root().AddChild("host").AddComponent<Host>();
  std::vector<std::string> log;
  // Frames of 0.1 s until `seconds` of game time have passed.
  void Run(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) scene.Frame(dt);
  }
};

Routine WaitThenMark(std::vector<std::string>* log, Wait wait, std::string mark) {
  log->push_back(mark + ":begin");
  co_yield wait;
  log->push_back(mark + ":end");
}

Routine Child(std::vector<std::string>* log) {
  log->push_back("child:1");
  co_yield Wait::NextFrame();
  log->push_back("child:2");
}

Routine Parent(std::vector<std::string>* log) {
  log->push_back("parent:1");
  co_yield Child(log);
  log->push_back("parent:2");
}

Routine Deep(int depth, int* leaves) {
  if (depth == 0) {
    ++*leaves;
    co_return;
  }
  co_yield Deep(depth - 1, leaves);
}

Routine Thrower(std::vector<std::string>* log) {
  log->push_back("thrower");
  co_yield Wait::NextFrame();
  throw std::runtime_error("boom");
}

Routine Forever(int* count) {
  while (true) {
    ++*count;
    co_yield Wait::NextFrame();
  }
}

}  // namespace

TEST_F(Fixture, StartsAtOnceAndResumesAfterGameSeconds) {
  host.StartRoutine(WaitThenMark(&log, Wait::Seconds(1.0f), "a"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:begin"}));
  Run(9);
  EXPECT_EQ(log.size(), 1u);
  Run(1);
  EXPECT_EQ(log.back(), "a:end");
}

TEST_F(Fixture, GameSecondsFollowTheTimeScaleButRealSecondsDoNot) {
  scene.time().timeScale = 0.5f;
  host.StartRoutine(WaitThenMark(&log, Wait::Seconds(1.0f), "game"));
  host.StartRoutine(WaitThenMark(&log, Wait::RealSeconds(1.0f), "real"));
  Run(10);
  EXPECT_EQ(log.back(), "real:end");
  Run(10);
  EXPECT_EQ(log.back(), "game:end");
}

TEST_F(Fixture, NextFrameEndOfFrameAndFixedStep) {
  host.StartRoutine(WaitThenMark(&log, Wait::NextFrame(), "next"));
  host.StartRoutine(WaitThenMark(&log, Wait::EndOfFrame(), "end"));
  host.StartRoutine(WaitThenMark(&log, Wait::FixedStep(), "fixed"));
  scene.Frame(0.001);  // too short for a fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"next:begin", "end:begin", "fixed:begin", "next:end", "end:end"}));
  scene.Frame(0.05);
  EXPECT_EQ(log.back(), "fixed:end");
}

TEST_F(Fixture, ChildRoutineRunsToItsEndBeforeTheParentGoesOn) {
  host.StartRoutine(Parent(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent:1", "child:1"}));
  scene.Frame(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"parent:1", "child:1", "child:2", "parent:2"}));
}

TEST_F(Fixture, DeepChainsOfChildrenDoNotNestNativeFrames) {
  int leaves = 0;
  host.StartRoutine(Deep(20000, &leaves));
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(Fixture, WaitForARunningRoutine) {
  RoutineHandle a = host.StartRoutine(WaitThenMark(&log, Wait::Seconds(0.5f), "a"));
  auto waiter = [](std::vector<std::string>* l, RoutineHandle h) -> Routine {
    co_yield Wait::For(h);
    l->push_back("waiter:end");
  };
  host.StartRoutine(waiter(&log, a));
  Run(4);
  EXPECT_EQ(log.back(), "a:begin");
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:begin", "a:end", "waiter:end"}));
}

TEST_F(Fixture, StoppedFromOutsideAndWithItsNode) {
  int count = 0;
  RoutineHandle h = host.StartRoutine(Forever(&count));
  Run(3);
  EXPECT_EQ(count, 4);
  host.StopRoutine(h);
  Run(3);
  EXPECT_EQ(count, 4);
  EXPECT_FALSE(host.IsRunning(h));

  h = host.StartRoutine(Forever(&count));
  host.node().SetActive(false);
  Run(3);
  EXPECT_EQ(count, 5);
  EXPECT_FALSE(host.IsRunning(h));
}

TEST_F(Fixture, AnErrorEndsOnlyThatRoutineAndIsLogged) {
  LogCapture capture;
  int count = 0;
  host.StartRoutine(Thrower(&log));
  host.StartRoutine(Forever(&count));
  Run(3);
  EXPECT_TRUE(capture.Has(LogLevel::Error, "boom"));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(scene.RunningRoutineCount(), 1u);
}

TEST(RoutineByHand, MoveNextAndCurrent) {
  std::vector<std::string> log;
  Routine r = WaitThenMark(&log, Wait::Seconds(2), "h");
  EXPECT_TRUE(log.empty()) << "nothing runs before the first step";
  EXPECT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, WaitKind::GameSeconds);
  EXPECT_FLOAT_EQ(r.Current().seconds, 2);
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(log.back(), "h:end");
  EXPECT_EQ(r.Current().kind, WaitKind::GameSeconds) << "the last value is kept after the end";
  EXPECT_FALSE(r.MoveNext());
  EXPECT_TRUE(r.Done());
}

TEST(FrameLoop, TimeFixedStepsAndTargetFrameRate) {
  struct Counter : Component {
    int fixed = 0, updates = 0;
    void OnFixedUpdate() override { ++fixed; }
    void OnUpdate() override { ++updates; }
  };
  Scene scene;
  auto& c = scene.Root().AddChild("c").AddComponent<Counter>();
  scene.time().timeScale = 2;
  for (int i = 0; i < 10; ++i) scene.Frame(0.05);
  EXPECT_EQ(c.updates, 10);
  EXPECT_NEAR(scene.time().time, 1.0, 1e-6);
  EXPECT_NEAR(scene.time().realtimeSinceStartup, 0.5, 1e-6);
  EXPECT_EQ(c.fixed, 50);  // 1 s of game time at 50 steps a second
  FrameRate::SetTarget(45);
  EXPECT_EQ(FrameRate::Target(), 45);
  FrameRate::SetTarget(60);
}
