#include "model/HintWorker.h"

#include <utility>

namespace mavrel::model {

HintWorker::HintWorker() : thread_([this] { Run(); }) {}

HintWorker::~HintWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void HintWorker::Prepare(int size, const SolverTiles& target) {
  std::lock_guard lock(mutex_);
  if (waiting_ && waiting_->ticket != 0) return;  // a question makes the table too
  waiting_ = Question{0, size, target, {}};
  wake_.notify_all();
}

int HintWorker::Ask(int size, const SolverTiles& target, const SolverTiles& board) {
  std::lock_guard lock(mutex_);
  waiting_ = Question{++lastTicket_, size, target, board};
  answer_.reset();
  wake_.notify_all();
  return lastTicket_;
}

std::optional<HintWorker::Answer> HintWorker::Take() {
  std::lock_guard lock(mutex_);
  std::optional<Answer> answer = std::move(answer_);
  answer_.reset();
  return answer;
}

bool HintWorker::Busy() const {
  std::lock_guard lock(mutex_);
  return working_ || waiting_.has_value();
}

void HintWorker::Run() {
  for (;;) {
    Question question;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      if (stopping_) return;
      question = std::move(*waiting_);
      waiting_.reset();
      working_ = true;
    }
    if (!solver_ || solver_->Size() != question.size || solver_->Target() != question.target)
      solver_ = std::make_unique<HintSolver>(question.size, question.target);
    Hint hint;
    if (question.ticket == 0) solver_->Table();
    else hint = solver_->Next(question.board);
    std::lock_guard lock(mutex_);
    working_ = false;
    // An answer to a question that a later one replaced is not wanted.
    if (question.ticket != 0 && question.ticket == lastTicket_) answer_ = Answer{question.ticket, hint};
  }
}

}  // namespace mavrel::model
