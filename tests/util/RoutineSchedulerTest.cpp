// Routine objects and queues: timing of sequenced and parallel runs, pause, resume and stop.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "util/RoutineScheduler.h"

using namespace mavrel;
using engine::Routine;
using engine::Wait;
using util::RunState;

namespace {

struct Host : engine::Component {};

engine::Routine WaitOneSecond(double* endedAt, const engine::Time* time) {
  co_yield Wait::Seconds(1.0f);
  *endedAt = time->time;
}

struct Scheduler : ::testing::Test {
  engine::Scene scene;
  Host& host = scene.Root().AddChild("host").AddComponent<Host>();
  static constexpr double DT = 1.0 / 60.0;
  // Steps frames until the routine stops (or a limit); returns the game time when it stopped.
  double RunUntilStopped(const util::AbstractRoutine& r, double limit = 20) {
    while (r.State() != RunState::STOPPED && scene.time().time < limit) scene.Frame(DT);
    return scene.time().time;
  }
};

}  // namespace

TEST_F(Scheduler, SequencedQueueRunsMembersOneAfterAnother) {
  double aEnd = -1, bEnd = -1;
  auto a = std::make_shared<util::EnhancedCoroutine>(WaitOneSecond(&aEnd, &scene.time()));
  auto b = std::make_shared<util::EnhancedCoroutine>(WaitOneSecond(&bEnd, &scene.time()));
  auto queue = std::make_shared<util::SequencedQueue>();
  queue->Add(a).Add(b);
  queue->Start(host);
  EXPECT_EQ(queue->State(), RunState::RUNNING);
  EXPECT_EQ(b->State(), RunState::STOPPED) << "B waits for A";
  double end = RunUntilStopped(*queue);
  EXPECT_NEAR(aEnd, 1.0, 0.05);
  EXPECT_NEAR(bEnd, 2.0, 0.1);
  EXPECT_NEAR(end, 2.0, 0.1);
}

TEST_F(Scheduler, ParallelQueueRunsMembersTogether) {
  double aEnd = -1, bEnd = -1;
  auto queue = std::make_shared<util::ParallelQueue>();
  queue->Add(WaitOneSecond(&aEnd, &scene.time())).Add(WaitOneSecond(&bEnd, &scene.time()));
  queue->Start(host);
  double end = RunUntilStopped(*queue);
  EXPECT_NEAR(aEnd, 1.0, 0.05);
  EXPECT_NEAR(bEnd, 1.0, 0.05);
  EXPECT_NEAR(end, 1.0, 0.1);
}

TEST_F(Scheduler, PauseDelaysTheEndOfAQueue) {
  double aEnd = -1, bEnd = -1;
  auto queue = std::make_shared<util::SequencedQueue>();
  queue->Add(WaitOneSecond(&aEnd, &scene.time())).Add(WaitOneSecond(&bEnd, &scene.time()));
  queue->Start(host);
  while (scene.time().time < 0.5) scene.Frame(DT);
  queue->Pause();
  while (scene.time().time < 3.5) scene.Frame(DT);
  EXPECT_EQ(bEnd, -1) << "B must not start while the queue is paused";
  queue->Resume();
  double end = RunUntilStopped(*queue);
  // A's wait that was in progress ran on; the pause then held A's end until the resume.
  EXPECT_NEAR(aEnd, 3.5, 0.1);
  EXPECT_NEAR(end, 4.5, 0.15);
}

TEST_F(Scheduler, StatesOfResumePauseAndStop) {
  auto done = std::make_shared<util::EnhancedCoroutine>([]() -> Routine { co_return; }());
  done->Start(host);
  scene.Frame(DT);
  EXPECT_EQ(done->State(), RunState::STOPPED);
  done->Resume();
  EXPECT_EQ(done->State(), RunState::STOPPED);
  done->Pause();
  EXPECT_EQ(done->State(), RunState::PAUSED) << "a finished routine can still be marked paused";
  done->Resume();
  EXPECT_EQ(done->State(), RunState::RUNNING);

  double end = -1;
  auto running = std::make_shared<util::EnhancedCoroutine>(WaitOneSecond(&end, &scene.time()));
  running->Start(host);
  running->Resume();
  EXPECT_EQ(running->State(), RunState::RUNNING);
  running->Stop();
  running->Stop();
  EXPECT_EQ(running->State(), RunState::STOPPED);
  while (scene.time().time < 2) scene.Frame(DT);
  EXPECT_EQ(end, -1) << "a stopped routine never finishes its action";
}

TEST_F(Scheduler, StopOnAnUnstartedRoutineWarns) {
  engine::LogCapture capture;
  util::SequencedQueue queue;
  queue.Stop();
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Coroutine has not been started"), 1);
  EXPECT_EQ(queue.State(), RunState::STOPPED);
}

TEST_F(Scheduler, EmptyQueuesStopThemselves) {
  auto sequenced = std::make_shared<util::SequencedQueue>();
  sequenced->Start(host);
  EXPECT_EQ(sequenced->State(), RunState::STOPPED);

  auto parallel = std::make_shared<util::ParallelQueue>();
  parallel->Start(host);
  EXPECT_EQ(parallel->State(), RunState::RUNNING);
  double fixedBefore = scene.time().fixedTime;
  while (parallel->State() != RunState::STOPPED) scene.Frame(DT);
  EXPECT_NEAR(scene.time().fixedTime - fixedBefore, scene.time().fixedDeltaTime, 1e-6) << "after one fixed step";
}

TEST_F(Scheduler, QueuesNest) {
  double a = -1, b = -1, c = -1;
  auto inner = std::make_shared<util::ParallelQueue>();
  inner->Add(WaitOneSecond(&a, &scene.time())).Add(WaitOneSecond(&b, &scene.time()));
  auto outer = std::make_shared<util::SequencedQueue>();
  outer->Add(inner).Add(WaitOneSecond(&c, &scene.time()));
  outer->Start(host);
  double end = RunUntilStopped(*outer);
  EXPECT_NEAR(a, 1.0, 0.05);
  EXPECT_NEAR(c, 2.0, 0.15);
  EXPECT_NEAR(end, 2.0, 0.15);
}
