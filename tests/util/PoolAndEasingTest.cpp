// Fixed pools of nodes, easing curves and the frame-rate setter.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "util/Easing.h"
#include "util/FrameRateSetter.h"
#include "util/GenericPool.h"

using namespace mavrel;
using engine::LogLevel;

namespace {
struct PoolFixture : ::testing::Test {
  engine::Scene scene;
  engine::Node& holder = scene.Root().AddChild("holder");
  engine::Node& tmpl = scene.Root().AddChild("tile");
  util::GenericPool<engine::Node> pool{std::make_shared<util::NodeCreator>(holder), &tmpl};
};
}  // namespace

TEST_F(PoolFixture, HandsOutCopiesInCreationOrderAndNeverGrows) {
  pool.Init(3);
  ASSERT_EQ(pool.Pool().size(), 3u);
  for (auto* n : pool.Pool()) EXPECT_FALSE(n->ActiveSelf());
  engine::Node* a = pool.Get();
  engine::Node* b = pool.Get();
  engine::Node* c = pool.Get();
  EXPECT_EQ(a, pool.Pool()[0]);
  EXPECT_EQ(b, pool.Pool()[1]);
  EXPECT_EQ(c, pool.Pool()[2]);
  EXPECT_TRUE(b->ActiveInHierarchy());
  engine::LogCapture capture;
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Warning, "NO FREE OBJECTS. SUCKS TO BE YOU"), 1);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Pool().size(), 3u);
}

TEST_F(PoolFixture, ReleasingForeignAndFreeObjects) {
  pool.Init(2);
  engine::LogCapture capture;
  pool.Release(&tmpl);
  EXPECT_TRUE(tmpl.ActiveSelf()) << "a foreign object is not touched";
  EXPECT_EQ(capture.Count(LogLevel::Warning, "Trying to Release object that is not pooled"), 1);
  pool.Release(pool.Pool()[0]);  // already free: harmless
  EXPECT_FALSE(pool.Pool()[0]->ActiveSelf());
}

TEST_F(PoolFixture, ACopyUnderAnInactiveParentCountsAsFree) {
  pool.Init(1);
  engine::Node* got = pool.Get();
  holder.SetActive(false);
  EXPECT_TRUE(pool.Creator().IsFree(got));
  holder.SetActive(true);
  EXPECT_FALSE(pool.Creator().IsFree(got));
  pool.Clean();
  EXPECT_TRUE(pool.Pool().empty());
  scene.Frame(0.016);
  EXPECT_EQ(holder.ChildCount(), 0u) << "cleaned copies are destroyed at the end of the frame";
}

TEST(Easing, EndpointsAndMidpoints) {
  using E = util::Easing;
  struct Case {
    const char* name;
    float (*f)(float);
    float half;
  } cases[] = {{"Quadratic.In", E::Quadratic::In, 0.25f},    {"Quadratic.Out", E::Quadratic::Out, 0.75f},
               {"Quartic.In", E::Quartic::In, 0.0625f},      {"Quartic.Out", E::Quartic::Out, 0.9375f},
               {"Sinusoidal.In", E::Sinusoidal::In, 0.2929f}, {"Sinusoidal.InOut", E::Sinusoidal::InOut, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(c.f(0), 0, 1e-6) << c.name;
    EXPECT_NEAR(c.f(1), 1, 1e-6) << c.name;
    EXPECT_NEAR(c.f(0.5f), c.half, 1e-4) << c.name;
  }
}

TEST(FrameRateSetter, HighAndLow) {
  engine::Scene scene;
  engine::FrameRate::SetTarget(30);
  scene.Root().AddChild("fps").AddComponent<util::FrameRateSetter>();
  EXPECT_EQ(engine::FrameRate::Target(), 60);
  util::FrameRateSetter::High();
  util::FrameRateSetter::High();
  EXPECT_EQ(engine::FrameRate::Target(), 60);
  util::FrameRateSetter::Low();
  EXPECT_EQ(engine::FrameRate::Target(), 45);
  util::FrameRateSetter::High();
}
