// Input events: start, movement threshold, stationary runs, reset; the geometric helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "input/InputEvent.h"
#include "input/InputEventUtils.h"
#include "input/InputEvents.h"
#include "input/MultiTouch.h"
#include "tests/input/InputTestSupport.h"

using namespace mavrel::input;
using namespace mavrel::input::testing;
using mavrel::engine::Vec2;

namespace {

class EventTest : public ::testing::Test {
 protected:
  EventTest() {
    auto owned = std::make_unique<ManualClock>();
    clock = owned.get();
    TouchTimeUtil::SetTimeHandler(std::move(owned));
  }

  // One sample as the handler applies it, then a move test with the threshold 8.
  void MoveTo(InputEvent& e, Vec2 p, float at) {
    clock->now = at;
    e.Update(p).Move(8);
  }

  ManualClock* clock = nullptr;
};

TEST_F(EventTest, NewEventIsIdle) {
  InputEvent e;
  EXPECT_EQ(e.id, -1);
  EXPECT_FALSE(e.inUse || e.consumerIsActive || e.released);
  EXPECT_EQ(e.startTime, -1);
  EXPECT_EQ(e.moveStartTime, -1);
  EXPECT_EQ(e.stationaryStartTime, -1);
  EXPECT_EQ(e.tapCount, 0);
  EXPECT_EQ(e.phase, InputPhase::BEGAN);
  EXPECT_EQ(e.TouchedObject(), nullptr);
}

TEST_F(EventTest, StartSetsPositionsTimeAndPhase) {
  InputEvent e;
  e.SetPreviousPosition({1, 1});
  e.phase = InputPhase::ENDED;
  clock->now = 2.5f;
  e.Start(3, {100, 200}, 2);
  EXPECT_TRUE(e.inUse);
  EXPECT_EQ(e.id, 3);
  EXPECT_EQ(e.startTime, 2.5f);
  EXPECT_EQ(e.StartPosition(), Vec2(100, 200));
  EXPECT_EQ(e.MoveStartPosition(), Vec2(100, 200));
  EXPECT_EQ(e.CurrentPosition(), Vec2(100, 200));
  EXPECT_EQ(e.PreviousPosition(), Vec2(1, 1));  // the following sample sets it
  EXPECT_EQ(e.tapCount, 2);
  EXPECT_EQ(e.phase, InputPhase::BEGAN);
}

TEST_F(EventTest, JitterWithinThresholdStaysStationaryAndMoveStartFollows) {
  InputEvent e;
  e.Start(0, {100, 100}, 1).Update({100, 100});
  MoveTo(e, {104, 103}, 1.0f);
  EXPECT_EQ(e.phase, InputPhase::STATIONARY);
  EXPECT_EQ(e.MoveStartPosition(), Vec2(104, 103));
  EXPECT_EQ(e.stationaryStartTime, 1.0f);
  MoveTo(e, {100, 108}, 1.5f);  // exactly on the threshold is not beyond it
  EXPECT_EQ(e.phase, InputPhase::STATIONARY);
  EXPECT_EQ(e.MoveStartPosition(), Vec2(100, 108));
  EXPECT_EQ(e.stationaryStartTime, 1.0f);  // kept while it keeps resting
  EXPECT_LE(e.moveStartTime, 0);
}

TEST_F(EventTest, LeavingTheThresholdStartsTheMoveOnTheCircle) {
  InputEvent e;
  e.Start(0, {100, 100}, 1).Update({100, 100});
  MoveTo(e, {120, 100}, 0.75f);
  EXPECT_EQ(e.phase, InputPhase::MOVED);
  EXPECT_EQ(e.moveStartTime, 0.75f);
  EXPECT_NEAR(e.MoveStartPosition().x, 108, 1e-4);
  EXPECT_NEAR(e.MoveStartPosition().y, 100, 1e-4);
  EXPECT_EQ(e.stationaryStartTime, -1);
}

TEST_F(EventTest, OnceMovingItStaysMovedUntilEndMove) {
  InputEvent e;
  e.Start(0, {0, 0}, 1).Update({0, 0});
  MoveTo(e, {30, 0}, 1);
  MoveTo(e, {2, 0}, 2);  // back inside the circle
  EXPECT_EQ(e.phase, InputPhase::MOVED);
  EXPECT_EQ(e.moveStartTime, 1);
  clock->now = 3;
  e.Update({2, 0}).Stationary();
  EXPECT_EQ(e.phase, InputPhase::STATIONARY);
  EXPECT_EQ(e.stationaryStartTime, 3);
  MoveTo(e, {3, 0}, 4);  // still moving: no threshold test
  EXPECT_EQ(e.phase, InputPhase::MOVED);
  EXPECT_EQ(e.stationaryStartTime, 3);  // cleared by the next sample, as it is not stationary
  e.Update({3, 0});
  EXPECT_EQ(e.stationaryStartTime, -1);

  // After EndMove the threshold applies again, always measured from the press's first position.
  MoveTo(e, {20, 0}, 5);
  e.EndMove();
  EXPECT_EQ(e.MoveStartPosition(), Vec2(20, 0));
  MoveTo(e, {5, 0}, 6);
  EXPECT_EQ(e.phase, InputPhase::STATIONARY);
  MoveTo(e, {0, 30}, 7);
  EXPECT_EQ(e.phase, InputPhase::MOVED);
  EXPECT_EQ(e.moveStartTime, 7);
  EXPECT_NEAR(e.MoveStartPosition().y, 8, 1e-4);
}

TEST_F(EventTest, ResetKeepsIdAndPositionsButForgetsTheTouchedNode) {
  mavrel::engine::Scene scene;
  InputEvent e;
  e.Start(7, {10, 20}, 2).Update({15, 25});
  e.SetTouchedObject(&scene.Root());
  e.rayHitPoint = {1, 2, 3};
  e.consumerIsActive = true;
  e.End().Reset();
  EXPECT_EQ(e.id, 7);
  EXPECT_EQ(e.phase, InputPhase::ENDED);
  EXPECT_EQ(e.CurrentPosition(), Vec2(15, 25));
  EXPECT_EQ(e.StartPosition(), Vec2(10, 20));
  EXPECT_EQ(e.MoveStartPosition(), Vec2(15, 25));
  EXPECT_EQ(e.TouchedObject(), nullptr);
  EXPECT_EQ(e.rayHitPoint, mavrel::engine::Vec3());
  EXPECT_FALSE(e.inUse || e.consumerIsActive);
  EXPECT_TRUE(e.released);
  EXPECT_EQ(e.startTime, -1);
  EXPECT_EQ(e.tapCount, 0);
}

TEST_F(EventTest, StoreServesOneObjectPerIdUntilReset) {
  InputEvents::Reset();
  InputEvent& a = InputEvents::GetInputEvent(4);
  EXPECT_EQ(&a, &InputEvents::GetInputEvent(4));
  EXPECT_NE(&a, &InputEvents::GetInputEvent(5));
  EXPECT_EQ(InputEvents::events().size(), 2u);
  InputEvents::Reset();
  EXPECT_TRUE(InputEvents::events().empty());
  InputEvents::Destroy();
  InputEvents::GetInputEvent(1);  // after Destroy a map is made again on demand
  EXPECT_EQ(InputEvents::events().size(), 1u);
  InputEvents::Reset();
}

TEST(InputEventUtilsTest, AnglesAreMeasuredFromTheYAxis) {
  struct Case {
    Vec2 direction;
    float degrees;
  };
  for (const Case& c : {Case{{0, 1}, 180}, Case{{1, 0}, 270}, Case{{0, -1}, 360}, Case{{-1, 0}, 90},
                        Case{{1, 1}, 225}}) {
    EXPECT_NEAR(InputEventUtils::GetAngle(c.direction), c.degrees, 1e-3) << c.direction.x << "," << c.direction.y;
  }
}

TEST(InputEventUtilsTest, DeltasAndScreenFractions) {
  InputEvent e;
  e.Start(0, {100, 100}, 1).Update({110, 90}).Update({130, 70});
  EXPECT_EQ(InputEventUtils::GetDelta(e), Vec2(20, -20));
  EXPECT_EQ(InputEventUtils::GetDeltaAfterStart(e), Vec2(30, -30));
  EXPECT_EQ(InputEventUtils::GetScreenDelta({540, 480}, 1080, 1920), Vec2(0.5f, 0.25f));
}

// A swipe measured on the canvas is the same share of the picture whatever bars the window adds.
TEST(InputEventUtilsTest, CanvasFractionsLeaveTheBarsOut) {
  struct Case {
    int width, height;
    Vec2 delta;
  };
  for (const Case& c : {Case{1080, 1920, {540, 480}}, Case{1920, 1080, {303.75f, 270}},
                        Case{540, 1920, {270, 240}}, Case{540, 960, {270, 240}}}) {
    const Vec2 f = InputEventUtils::GetCanvasDelta(c.delta, c.width, c.height);
    EXPECT_NEAR(f.x, 0.5f, 1e-4) << c.width << " x " << c.height;
    EXPECT_NEAR(f.y, 0.25f, 1e-4) << c.width << " x " << c.height;
  }
  EXPECT_EQ(InputEventUtils::GetCanvasDelta({10, 10}, 0, 0), Vec2(0, 0));
}

TEST(MultiTouchTest, PinchAndRotationOfTwoFingers) {
  InputEvent a, b;
  a.Start(0, {0, 0}, 1).Update({0, 0});
  b.Start(1, {100, 0}, 1).Update({100, 0});
  a.Update({10, 0});
  b.Update({90, 0});  // closer by 20 since the start, and during this frame
  EXPECT_NEAR(MultiTouch::DistanceDeltaAfterStart(a, b), 20, 1e-4);
  EXPECT_NEAR(MultiTouch::Magnitude(a, b), -20, 1e-4);
  EXPECT_NEAR(MultiTouch::StartAngle(a, b), 90, 1e-3);  // a - b points along -x
  b.Update({10, 80});  // b now straight below a (y down): a - b points along -y
  EXPECT_NEAR(MultiTouch::Angle(a, b), 360, 1e-3);
  EXPECT_NEAR(MultiTouch::DeltaAngle(a, b), 270, 1e-3);
  EXPECT_EQ(MultiTouch::CurrentPosition({&a, &b}), Vec2(10, 40));
  EXPECT_EQ(MultiTouch::CurrentPosition({}), Vec2());
}

}  // namespace
