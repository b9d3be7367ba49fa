// Touch listeners over a scene: the order of reports, priorities and claiming, finger counts,
// replacement of lifted fingers, delays, node matchers, resting, registration and muting.
#include <gtest/gtest.h>

#include <stdexcept>

#include "input/InputStreamFactory.h"
#include "tests/input/InputTestSupport.h"

using namespace mavrel::input;
using namespace mavrel::input::testing;

namespace {

using ListenerTest = InputScene;

TEST_F(ListenerTest, OneFingerPressReportsStartMovesRestsAndEnd) {
  auto& p = AddListener<Probe<1>>();
  Step({T(0, TouchPhase::Began, 100, 100)});
  EXPECT_EQ(p.Take(), Log{"start 0"});
  EXPECT_TRUE(p.IsActivated());
  EXPECT_TRUE(InputEvents::GetInputEvent(0).consumerIsActive);
  Step({T(0, TouchPhase::Moved, 150, 100)});
  Step({T(0, TouchPhase::Stationary, 150, 100)});
  Step({T(0, TouchPhase::Ended, 150, 100)});
  EXPECT_EQ(p.Take(), (Log{"move 0", "rest 0", "end 0"}));
  EXPECT_FALSE(p.IsActivated());
  EXPECT_TRUE(p.GetConsumedEvents().empty());
}

TEST_F(ListenerTest, SeparateEndAfterMoveKeepsMovedAndStillPressesApart) {
  auto& p = AddListener<Probe<1>>();
  p.SeparateEndAfterMove = true;
  Step({T(0, TouchPhase::Began, 100, 100)});
  Step({T(0, TouchPhase::Moved, 150, 100)});
  Step({T(0, TouchPhase::Ended, 150, 100)});
  Step({T(0, TouchPhase::Began, 100, 100)});
  Step({T(0, TouchPhase::Ended, 100, 100)});
  EXPECT_EQ(p.Take(), (Log{"start 0", "move 0", "endmove 0", "start 0", "end 0"}));
}

TEST_F(ListenerTest, HigherPriorityClaimsThePressUnlessTheLowerFollowsClaimedEvents) {
  for (bool follow : {false, true}) {
    auto& low = AddListener<Probe<1>>(5);
    auto& high = AddListener<Probe<2>>(10);
    low.useConsumedEvents = follow;
    Step({T(0, TouchPhase::Began, 100, 100)});
    Step({T(0, TouchPhase::Moved, 150, 100)});
    Step({T(0, TouchPhase::Ended, 150, 100)});
    EXPECT_EQ(high.Take(), (Log{"start 0", "move 0", "end 0"})) << follow;
    EXPECT_EQ(low.Take(), follow ? (Log{"start 0", "move 0", "end 0"}) : Log{}) << follow;
    low.node().Destroy();
    high.node().Destroy();
    Step();
  }
}

TEST_F(ListenerTest, AListenerWaitingForAMoveDoesNotBlockLowerOnes) {
  auto& high = AddListener<Probe<1>>(10);
  auto& low = AddListener<Probe<2>>(5);
  high.activateOnMove = true;
  Step({T(0, TouchPhase::Began, 100, 100)});
  Step({T(0, TouchPhase::Moved, 150, 100)});
  Step({T(0, TouchPhase::Ended, 150, 100)});
  EXPECT_EQ(low.Take(), (Log{"start 0", "move 0", "end 0"}));
  EXPECT_EQ(high.Take(), Log{});
}

TEST_F(ListenerTest, ActivateOnMoveStartsOnTheFirstMove) {
  auto& p = AddListener<Probe<1>>();
  p.activateOnMove = true;
  Step({T(0, TouchPhase::Began, 100, 100)});
  Step({T(0, TouchPhase::Moved, 104, 100)});  // within the threshold: resting
  EXPECT_EQ(p.Take(), Log{});
  Step({T(0, TouchPhase::Moved, 150, 100)});
  EXPECT_EQ(p.Take(), (Log{"start 0", "move 0"}));
}

TEST_F(ListenerTest, TwoFingerListenerStartsWhenTheSecondFingerComes) {
  auto& p = AddListener<Probe<1>>();
  p.fingerCount = 2;
  Step({T(3, TouchPhase::Began, 100, 100)});
  Step({T(3, TouchPhase::Stationary, 100, 100)});
  EXPECT_EQ(p.Take(), Log{});
  EXPECT_TRUE(p.GetConsumedEvents().empty());  // nothing held across frames before activation
  Step({T(3, TouchPhase::Stationary, 100, 100), T(1, TouchPhase::Began, 300, 100)});
  EXPECT_EQ(p.Take(), Log{"start 3,1"});
}

TEST_F(ListenerTest, ALiftedFingerIsReplacedByAFreeOneOrTheGestureEnds) {
  auto& p = AddListener<Probe<1>>(10);
  p.fingerCount = 2;
  auto& other = AddListener<Probe<2>>(5);
  other.fingerCount = 3;  // never activates, never claims
  Step({T(0, TouchPhase::Began, 0, 0), T(1, TouchPhase::Began, 100, 0)});
  Step({T(0, TouchPhase::Stationary, 0, 0), T(1, TouchPhase::Stationary, 100, 0), T(2, TouchPhase::Began, 200, 0)});
  Step({T(0, TouchPhase::Moved, 50, 0), T(1, TouchPhase::Ended, 100, 0), T(2, TouchPhase::Stationary, 200, 0)});
  // Finger 1 lifted; free finger 2 takes its place and the frame reports the move of finger 0.
  EXPECT_EQ(p.Take(), (Log{"start 0,1", "rest 0,1", "move 0,2"}));
  EXPECT_TRUE(InputEvents::GetInputEvent(2).consumerIsActive);
  Step({T(0, TouchPhase::Ended, 50, 0), T(2, TouchPhase::Stationary, 200, 0)});
  EXPECT_EQ(p.Take(), Log{"end 0,2"});
  EXPECT_FALSE(InputEvents::GetInputEvent(2).consumerIsActive);
  EXPECT_TRUE(InputEvents::GetInputEvent(2).released);
}

// A gesture goes on with a free finger only while one of its own is still down: one whose fingers
// all lifted ends, so a drag is never carried on by a finger that touched somewhere else.
TEST_F(ListenerTest, AGestureWhoseFingersAllLiftEndsThoughFreeFingersAreDown) {
  for (int fingers : {1, 2}) {
    SCOPED_TRACE(std::to_string(fingers) + " finger(s)");
    auto& p = AddListener<Probe<1>>(10);
    p.fingerCount = fingers;
    auto& other = AddListener<Probe<2>>(5);
    other.fingerCount = 3;  // never activates, never claims
    std::vector<Touch> down, lift;
    for (int id = 0; id < fingers; ++id) {
      down.push_back(T(id, TouchPhase::Began, 100.0f * id, 0));
      lift.push_back(T(id, TouchPhase::Ended, 100.0f * id, 0));
    }
    Step(down);
    for (Touch& t : down) t.phase = TouchPhase::Stationary;
    down.push_back(T(5, TouchPhase::Began, 500, 0));
    down.push_back(T(6, TouchPhase::Began, 600, 0));
    Step(down);
    lift.push_back(T(5, TouchPhase::Stationary, 500, 0));
    lift.push_back(T(6, TouchPhase::Stationary, 600, 0));
    Step(lift);
    const std::string ids = fingers == 1 ? "0" : "0,1";
    EXPECT_EQ(p.Take(), (Log{"start " + ids, "rest " + ids, "end " + ids}));
    EXPECT_FALSE(p.IsActivated());
    EXPECT_FALSE(InputEvents::GetInputEvent(5).consumerIsActive);
    Step({T(5, TouchPhase::Ended, 500, 0), T(6, TouchPhase::Ended, 600, 0)});
    p.node().Destroy();
    other.node().Destroy();
    Step();
  }
}

TEST_F(ListenerTest, ActivationDelayTakesOnlyOldEnoughPresses) {
  auto& p = AddListener<Probe<1>>();
  p.activationDelay = 0.5f;
  Step({T(0, TouchPhase::Began, 0, 0)});  // starts at 1/60
  for (int i = 0; i < 28; ++i) Step({T(0, TouchPhase::Stationary, 0, 0)});
  Step({T(0, TouchPhase::Ended, 0, 0)});  // frame 30: lifted before it was 0.5 s old
  EXPECT_EQ(p.Take(), Log{});

  auto owned = std::make_unique<ManualClock>();
  ManualClock& clock = *owned;
  TouchTimeUtil::SetTimeHandler(std::move(owned));
  clock.now = 10;
  Step({T(0, TouchPhase::Began, 0, 0)});
  clock.now = 10.49f;
  Step({T(0, TouchPhase::Stationary, 0, 0)});
  EXPECT_EQ(p.Take(), Log{});
  clock.now = 10.5f;
  Step({T(0, TouchPhase::Stationary, 0, 0)});
  EXPECT_EQ(p.Take(), (Log{"start 0", "rest 0"}));
}

TEST_F(ListenerTest, NodeMatchersGateActivation) {
  auto& tile = scene->Root().AddChild("tile");
  NodeDetectors::customObjectDetector = [&](InputEvent& e, mavrel::engine::Scene&) {
    if (e.CurrentPosition().x < 500) e.SetTouchedObject(&tile);
  };
  handler->ObjectDetectorType = NodeDetectorTypes::CUSTOM;
  auto& byNode = AddListener<Probe<1>>();
  byNode.useConsumedEvents = true;
  byNode.activatesOnNodes.push_back(NodeMatcher{false, &tile});
  auto& byType = AddListener<Probe<2>>();
  byType.useConsumedEvents = true;
  byType.activatesOnNodes.push_back(NodeMatcher{true, &scene->Root()});

  Step({T(0, TouchPhase::Began, 800, 0)});  // on nothing
  Step({T(0, TouchPhase::Ended, 800, 0)});
  EXPECT_EQ(byNode.Take(), Log{});
  EXPECT_EQ(byType.Take(), Log{});
  Step({T(0, TouchPhase::Began, 100, 0)});  // on the tile
  EXPECT_EQ(byNode.Take(), Log{"start 0"});
  EXPECT_EQ(byType.Take(), Log{"start 0"});  // any touched node is of the matcher's kind
  NodeDetectors::customObjectDetector = nullptr;
}

TEST_F(ListenerTest, ARestingPauseEndsTheMoveWhenStationaryEndsMove) {
  auto& p = AddListener<Probe<1>>();
  p.stationaryEndsMove = true;
  p.SeparateEndAfterMove = true;
  Step({T(0, TouchPhase::Began, 100, 100)});
  Step({T(0, TouchPhase::Moved, 150, 100)});
  EXPECT_TRUE(p.IsMoveActivated());
  Step({T(0, TouchPhase::Stationary, 150, 100)});
  InputEvent& e = InputEvents::GetInputEvent(0);
  EXPECT_FALSE(p.IsMoveActivated());
  EXPECT_LE(e.moveStartTime, 0);
  EXPECT_EQ(e.MoveStartPosition(), Vec2(150, 100));
  Step({T(0, TouchPhase::Ended, 150, 100)});
  EXPECT_EQ(p.Take(), (Log{"start 0", "move 0", "rest 0", "end 0"}));
}

TEST_F(ListenerTest, DisablingTheLastListenerOfAClassDropsItsHandlers) {
  auto& a = AddListener<Probe<1>>();
  auto& b = AddListener<Probe<1>>();
  Step();
  InputStream& stream = Listeners::Get<Probe<1>>();
  EXPECT_EQ(&stream, a.GetInputStream());
  EXPECT_EQ(&stream, b.GetInputStream());
  EXPECT_EQ(stream.OnTouchStart.Count(), 2u);
  a.SetEnabled(false);
  EXPECT_EQ(stream.OnTouchStart.Count(), 2u);
  EXPECT_EQ(a.GetInputStream(), nullptr);
  b.SetEnabled(false);
  EXPECT_EQ(stream.OnTouchStart.Count(), 0u);
  EXPECT_FALSE(Listeners::HasListener("Probe<1>"));

  // Enabled again, a listener sets itself up again.
  b.SetEnabled(true);
  EXPECT_TRUE(Listeners::HasListener("Probe<1>"));
  Step({T(0, TouchPhase::Began, 0, 0)});
  EXPECT_EQ(b.Take(), Log{"start 0"});
}

// Muted in the middle of a press (its scene hidden by a pause), a listener ends the gesture at once
// as the lift would: the lift itself, made while it is muted, would never reach it.
TEST_F(ListenerTest, AMutedListenerKeepsItsPlaceAndEndsTheGestureItFollowsAsALift) {
  for (bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "after a move" : "before any move");
    auto& p = AddListener<Probe<1>>(10);
    auto& low = AddListener<Probe<2>>(5);
    p.SeparateEndAfterMove = true;
    Step({T(0, TouchPhase::Began, 0, 0)});
    if (moved) Step({T(0, TouchPhase::Moved, 50, 0)});
    p.acceptsTouchEvents = false;
    Step({T(0, TouchPhase::Moved, 60, 0)});
    EXPECT_EQ(p.Take(), moved ? (Log{"start 0", "move 0", "endmove 0"}) : (Log{"start 0", "end 0"}));
    EXPECT_FALSE(p.IsActivated());
    EXPECT_TRUE(p.GetConsumedEvents().empty());
    EXPECT_TRUE(Listeners::HasListener("Probe<1>"));
    // The rest of that press goes to nobody, not even to the listener once it hears again.
    Step({T(0, TouchPhase::Moved, 70, 0)});
    p.acceptsTouchEvents = true;
    Step({T(0, TouchPhase::Moved, 80, 0)});
    Step({T(0, TouchPhase::Ended, 80, 0)});
    EXPECT_EQ(p.Take(), Log{});
    EXPECT_EQ(low.Take(), Log{});
    // The next press is taken as usual.
    Step({T(0, TouchPhase::Began, 0, 0)});
    Step({T(0, TouchPhase::Ended, 0, 0)});
    EXPECT_EQ(p.Take(), (Log{"start 0", "end 0"}));
    // Muted while it follows nothing, it only stays out of the way.
    p.acceptsTouchEvents = false;
    Step({T(0, TouchPhase::Began, 0, 0)});
    Step({T(0, TouchPhase::Ended, 0, 0)});
    EXPECT_EQ(p.Take(), Log{});
    EXPECT_EQ(low.Take(), (Log{"start 0", "end 0"}));
    p.node().Destroy();
    low.node().Destroy();
    Step();
  }
}

// Throws from its end report.
class Thrower : public TouchListener {
 public:
  void OnStart() override {
    TouchListener::OnStart();
    OnTouchEnd().Add(Handler([](const InputEventList&) { throw std::runtime_error("end failed"); }));
  }
};

TEST_F(ListenerTest, AFailingEndHandlerStillResetsTheListener) {
  auto& t = AddListener<Thrower>();
  Step({T(0, TouchPhase::Began, 0, 0)});
  EXPECT_THROW(Step({T(0, TouchPhase::Ended, 0, 0)}), std::runtime_error);
  EXPECT_FALSE(t.IsActivated());
  EXPECT_TRUE(t.GetConsumedEvents().empty());
}

// Disables another listener from its start report.
class Muter : public TouchListener {
 public:
  TouchListener* victim = nullptr;
  void OnStart() override {
    TouchListener::OnStart();
    OnTouchStart().Add(Handler([this](const InputEventList&) { victim->SetEnabled(false); }));
  }
};

TEST_F(ListenerTest, AListenerDisabledDuringTheDispatchIsNotCalledAgain) {
  auto& m = AddListener<Muter>(10);
  auto& p = AddListener<Probe<1>>(5);
  p.useConsumedEvents = true;
  m.victim = &p;
  Step({T(0, TouchPhase::Began, 0, 0)});
  EXPECT_EQ(p.Take(), Log{});
  EXPECT_FALSE(Listeners::HasListener("Probe<1>"));
}

TEST_F(ListenerTest, TapHandlersOnAClassStreamRunForAQuickPress) {
  AddListener<Probe<1>>();
  int taps = 0, longTaps = 0;
  Step();
  Listeners::Get<Probe<1>>().OnTap.Add(InputEventStream::Handler([&](const InputEventList&) { ++taps; }));
  Listeners::Get<Probe<1>>().OnLongTap.Add(InputEventStream::Handler([&](const InputEventList&) { ++longTaps; }));
  Step({T(0, TouchPhase::Began, 0, 0)});
  Step({T(0, TouchPhase::Ended, 0, 0)});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(longTaps, 0);
  Step({T(0, TouchPhase::Began, 0, 0)});
  for (int i = 0; i < 30; ++i) Step({T(0, TouchPhase::Stationary, 0, 0)});
  Step({T(0, TouchPhase::Ended, 0, 0)});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(longTaps, 1);
}

TEST_F(ListenerTest, TheMouseDrivesListenersLikeAFinger) {
  auto& p = AddListener<Probe<1>>();
  auto& m = Mouse();
  m.position = {10, 10};
  m.held[0] = m.pressed[0] = true;
  Step();
  m.position = {60, 10};
  Step();
  m.held[0] = false;
  m.released[0] = true;
  Step();
  EXPECT_EQ(p.Take(), (Log{"start 0", "move 0", "end 0"}));
}

TEST_F(ListenerTest, DestroyingTheHandlerClearsListenersAndStreams) {
  auto& p = AddListener<Probe<1>>();
  InputStreamFactory::GetInputStream("menu");
  Step({T(0, TouchPhase::Began, 0, 0)});
  handlerNode->Destroy();
  Step();
  EXPECT_FALSE(p.IsActivated());
  EXPECT_FALSE(Listeners::HasListener("Probe<1>"));
  EXPECT_EQ(Listeners::Get<Probe<1>>().OnTouchStart.Count(), 0u);
  EXPECT_FALSE(InputStreamFactory::Has("menu"));
}

TEST(ListenerOrder, HigherPriorityFirstAndEqualsInArrivalOrder) {
  mavrel::engine::Scene scene;
  auto& a = scene.Root().AddChild("a").AddComponent<Probe<1>>();
  auto& b = scene.Root().AddChild("b").AddComponent<Probe<2>>();
  auto& c = scene.Root().AddChild("c").AddComponent<Probe<3>>();
  a.priority = 1;
  b.priority = 7;
  c.priority = 7;
  scene.Frame(FRAME);
  const auto& list = Listeners::Container().listeners();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], &b);
  EXPECT_EQ(list[1], &c);
  EXPECT_EQ(list[2], &a);
  EXPECT_LT(b.CompareTo(a), 0);
}

}  // namespace
