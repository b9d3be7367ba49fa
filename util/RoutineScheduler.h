// Routine objects: resumable routines wrapped so they can be started on a component, stopped,
// paused and resumed as a unit, and composed into queues that run their members one after
// another (`SequencedQueue`) or all at once (`ParallelQueue`).
//
// Routine objects are always held by std::shared_ptr (make them with `std::make_shared`): a
// running body keeps its own object alive. A paused wrapper idles between steps of its action,
// looking again at the end of each frame that runs but asking for none (a paused game rests); a
// wait already in progress inside the action runs on, and the pause takes effect at the action's
// next step. Resuming asks for the next frame. A wrapper is STOPPED as soon as its action has no further
// step, and queues move on at that moment.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace mavrel::util {

enum class RunState { STOPPED = 0, RUNNING = 1, PAUSED = 2 };

class AbstractRoutine : public std::enable_shared_from_this<AbstractRoutine> {
 public:
  virtual ~AbstractRoutine() = default;

  // Creates the body with Execute and runs it on `executor`.
  engine::RoutineHandle Start(engine::Component& executor);
  // Runs `action` on `executor` as this routine's body.
  engine::RoutineHandle Start(engine::Component& executor, engine::Routine action);
  // Stops the body (a routine never started only logs a warning); the state becomes STOPPED.
  void Stop();
  // Marks the routine PAUSED, then lets the subclass pause what it runs.
  void Pause();
  // A PAUSED routine becomes RUNNING (other states stay), then the subclass resumes.
  void Resume();

  RunState State() const { return state_; }
  engine::RoutineHandle Handle() const { return self_; }
  engine::Component* Executor() const { return executor_; }

 protected:
  virtual engine::Routine Execute(engine::Component& executor) = 0;
  virtual void StopRoutine() = 0;
  virtual void PauseRoutine() = 0;
  virtual void ResumeRoutine() = 0;

  // One step of `action` for a body to yield: the pause wait while PAUSED (the action untouched);
  // otherwise the action advances and its current value is returned, and the state becomes
  // STOPPED when the action has no further step.
  engine::Wait ExecuteOrWait(engine::Routine& action);

  const engine::Wait PAUSE_WAIT = engine::Wait::Idle();
  engine::RoutineHandle self_;
  engine::Component* executor_ = nullptr;
  RunState state_ = RunState::STOPPED;
};

// Wraps one resumable routine.
class EnhancedCoroutine : public AbstractRoutine {
 public:
  explicit EnhancedCoroutine(engine::Routine action) : action_(std::move(action)) {}

 protected:
  engine::Routine Execute(engine::Component& executor) override;
  void StopRoutine() override {}
  void PauseRoutine() override {}
  void ResumeRoutine() override {}

 private:
  static engine::Routine Body(std::shared_ptr<EnhancedCoroutine> self);
  engine::Routine action_;
};

// Runs its members one after another; a member starts when the one before it has stopped.
class SequencedQueue : public AbstractRoutine {
 public:
  SequencedQueue& Add(engine::Routine action);
  SequencedQueue& Add(std::shared_ptr<AbstractRoutine> action);
  const std::vector<std::shared_ptr<AbstractRoutine>>& Actions() const { return actions_; }
  AbstractRoutine* CurrentRoutine() const { return currentRoutine_.get(); }

 protected:
  engine::Routine Execute(engine::Component& executor) override;
  void StopRoutine() override;
  void PauseRoutine() override;
  void ResumeRoutine() override;

 private:
  static engine::Routine Body(std::shared_ptr<SequencedQueue> self);
  std::vector<std::shared_ptr<AbstractRoutine>> actions_;
  std::shared_ptr<AbstractRoutine> currentRoutine_;
};

// Starts all its members at once and stops at the first fixed-rate step after all have stopped.
class ParallelQueue : public AbstractRoutine {
 public:
  ParallelQueue& Add(engine::Routine action);
  ParallelQueue& Add(std::shared_ptr<AbstractRoutine> action);
  const std::vector<std::shared_ptr<AbstractRoutine>>& Actions() const { return actions_; }

 protected:
  engine::Routine Execute(engine::Component& executor) override;
  void StopRoutine() override;
  void PauseRoutine() override;
  void ResumeRoutine() override;

 private:
  static engine::Routine Body(std::shared_ptr<ParallelQueue> self);
  std::vector<std::shared_ptr<AbstractRoutine>> actions_;
};

}  // namespace mavrel::util
