// The practice board's hint: HINT (ui::PracticeControls) asks the hint worker for the next move of
// a shortest solution from the board as it stands, and the answer is shown as the tutorial shows a
// move, a finger over the line sliding the move's tiles; a board beyond the solver's reach gets
// the caption "undo back". The worker answers on its own thread and the frame only looks for the
// answer, so play never waits; an answer for a board that has moved since is dropped. The picture's
// table is made as soon as a practice board is up.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "model/HintSolver.h"

namespace mavrel::model {
class HintWorker;
}

namespace mavrel::ui {

class FingerTutorialController;
class PracticeControls;

class PracticeHintController : public engine::Component {
 public:
  static constexpr const char* HINT_CLIP = "PracticeHint";
  static constexpr const char* UNDO_BACK_CLIP = "PracticeUndoBack";

  FingerTutorialController* finger = nullptr;
  // The "undo back" caption's animator (its clip fades the caption in and out).
  engine::Animator* undoBack = nullptr;

  PracticeHintController();
  ~PracticeHintController() override;

  // Asks for the hint of the board in play; nothing while no practice board takes moves.
  void Ask();
  // A hint was asked for and its answer is not in yet.
  bool Waiting() const { return waiting_; }
  // The last hint shown, if any, and the board (type numbers) it was shown for.
  const std::optional<model::Hint>& LastShown() const { return shown_; }
  const std::vector<int>& LastShownFor() const { return shownFor_; }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Show(const model::Hint& hint);
  std::unique_ptr<model::HintWorker> worker_;
  std::vector<int> prepared_;  // the picture whose table was asked for
  std::vector<int> asked_;     // the board of the question waiting
  int ticket_ = 0;
  bool waiting_ = false;
  std::optional<model::Hint> shown_;
  std::vector<int> shownFor_;
};

// The hint's finger and caption on the game screen's HUD, hooked to the practice buttons there.
PracticeHintController& BuildPracticeHint(engine::Node& hud);

}  // namespace mavrel::ui
