#include "util/RoutineScheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace mavrel::util {

using engine::Routine;
using engine::Wait;

engine::RoutineHandle AbstractRoutine::Start(engine::Component& executor) {
  Routine body = Execute(executor);
  return Start(executor, std::move(body));
}

engine::RoutineHandle AbstractRoutine::Start(engine::Component& executor, Routine action) {
  executor_ = &executor;
  state_ = RunState::RUNNING;
  self_ = executor.StartRoutine(std::move(action));
  return self_;
}

void AbstractRoutine::Stop() {
  if (!executor_) {
    engine::Log::Warning("Coroutine has not been started");
  } else {
    executor_->StopRoutine(self_);
    StopRoutine();
  }
  state_ = RunState::STOPPED;
}

void AbstractRoutine::Pause() {
  state_ = RunState::PAUSED;
  PauseRoutine();
}

void AbstractRoutine::Resume() {
  if (state_ == RunState::PAUSED) {
    state_ = RunState::RUNNING;
    if (executor_) executor_->scene().RequestFrame();  // it idled without asking for frames
  }
  ResumeRoutine();
}

Wait AbstractRoutine::ExecuteOrWait(Routine& action) {
  if (state_ == RunState::PAUSED) return PAUSE_WAIT;
  if (!action.MoveNext()) state_ = RunState::STOPPED;
  return action.Current();
}

// ---- EnhancedCoroutine ----

Routine EnhancedCoroutine::Execute(engine::Component&) {
  return Body(std::static_pointer_cast<EnhancedCoroutine>(shared_from_this()));
}

Routine EnhancedCoroutine::Body(std::shared_ptr<EnhancedCoroutine> self) {
  while (true) {
    if (self->state_ == RunState::STOPPED) {
      self->Stop();
      co_return;
    }
    co_yield self->ExecuteOrWait(self->action_);
  }
}

// ---- SequencedQueue ----

SequencedQueue& SequencedQueue::Add(Routine action) {
  actions_.push_back(std::make_shared<EnhancedCoroutine>(std::move(action)));
  return *this;
}

SequencedQueue& SequencedQueue::Add(std::shared_ptr<AbstractRoutine> action) {
  actions_.push_back(std::move(action));
  return *this;
}

Routine SequencedQueue::Execute(engine::Component&) {
  return Body(std::static_pointer_cast<SequencedQueue>(shared_from_this()));
}

Routine SequencedQueue::Body(std::shared_ptr<SequencedQueue> self) {
  for (size_t i = 0; i < self->actions_.size(); ++i) {
    std::shared_ptr<AbstractRoutine> member = self->actions_[i];
    self->currentRoutine_ = member;
    member->Start(*self->executor_);
    // Waits on what the member waits on, so it looks again right after the member's next step.
    while (member->State() != RunState::STOPPED) co_yield Wait::Follow(member->Handle());
  }
  self->Stop();
}

void SequencedQueue::StopRoutine() {
  if (currentRoutine_) currentRoutine_->Stop();
}
void SequencedQueue::PauseRoutine() {
  if (currentRoutine_) currentRoutine_->Pause();
}
void SequencedQueue::ResumeRoutine() {
  if (currentRoutine_) currentRoutine_->Resume();
}

// ---- ParallelQueue ----

ParallelQueue& ParallelQueue::Add(Routine action) {
  actions_.push_back(std::make_shared<EnhancedCoroutine>(std::move(action)));
  return *this;
}

ParallelQueue& ParallelQueue::Add(std::shared_ptr<AbstractRoutine> action) {
  actions_.push_back(std::move(action));
  return *this;
}

Routine ParallelQueue::Execute(engine::Component&) {
  return Body(std::static_pointer_cast<ParallelQueue>(shared_from_this()));
}

Routine ParallelQueue::Body(std::shared_ptr<ParallelQueue> self) {
  for (auto& member : self->actions_) member->Start(*self->executor_);
  while (true) {
    co_yield Wait::FixedStep();
    bool anyRunning = std::any_of(self->actions_.begin(), self->actions_.end(),
                                  [](auto& m) { return m->State() != RunState::STOPPED; });
    if (!anyRunning) {
      self->Stop();
      co_return;
    }
  }
}

void ParallelQueue::StopRoutine() {
  for (auto& m : actions_) m->Stop();
}
void ParallelQueue::PauseRoutine() {
  for (auto& m : actions_) m->Pause();
}
void ParallelQueue::ResumeRoutine() {
  for (auto& m : actions_) m->Resume();
}

}  // namespace mavrel::util
