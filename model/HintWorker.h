// Answers hints on a thread of its own, so that the frame never waits for the solver: the game asks
// for the hint of a board and picks the answer up in a later frame. Only the last question is
// answered (one asked while another waits replaces it); the picture's table is kept between
// questions and can be made ahead of the first (Prepare). The thread touches no game state, no
// context and no log: it sees only the copies of the boards it is given.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "model/HintSolver.h"

namespace mavrel::model {

class HintWorker {
 public:
  struct Answer {
    int ticket = 0;
    Hint hint;
  };

  HintWorker();
  // Stops the thread, after the answer it is working on, if any.
  ~HintWorker();
  HintWorker(const HintWorker&) = delete;
  HintWorker& operator=(const HintWorker&) = delete;

  // Makes the picture's table, unless it is the one kept.
  void Prepare(int size, const SolverTiles& target);
  // Asks for the hint of `board` on the picture; the ticket names the answer.
  int Ask(int size, const SolverTiles& target, const SolverTiles& board);
  // The answer to the last question, once it is ready (taken once); never waits.
  std::optional<Answer> Take();
  // Whether a question or a table is waiting or being worked on.
  bool Busy() const;

 private:
  struct Question {
    int ticket = 0;  // 0: only make the table
    int size = 0;
    SolverTiles target, board;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Question> waiting_;
  std::optional<Answer> answer_;
  int lastTicket_ = 0;
  bool working_ = false;
  bool stopping_ = false;
  std::unique_ptr<HintSolver> solver_;  // the thread's own
  // Last: started after everything it uses, and joined first. A plain thread with its own stop
  // flag, as the browser build's standard library has no std::jthread.
  std::thread thread_;
};

}  // namespace mavrel::model
