// The best solution, shown: a shortest solution of the last picture solved (the solver's path from
// the board it started from), played on the board one slide at a time through the board's own
// commit of a move. Play and pause, a step at a time, and back to the result; played to its end,
// PLAY starts it again from the start.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "model/BoardRules.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class BestSolutionScene : public TorvaneGameScene<BestSolutionScene> {
 public:
  // The seconds a slide of one tile takes, and the rest between two moves.
  static constexpr float SLIDE_SECONDS = 0.32f;
  static constexpr float REST_SECONDS = 0.55f;

  engine::Node* background = nullptr;  // the game screen's background, shown with the board
  engine::UiText* parLine = nullptr;   // what the player took, against the best
  engine::UiText* stepLine = nullptr;  // "MOVE 2 OF 6"
  engine::UiImage* playIcon = nullptr;
  engine::UiText* playCaption = nullptr;
  std::shared_ptr<const engine::Sprite> playArt, pauseArt;

  void OnUpdate() override;

  // The buttons.
  void TogglePlay();
  void Step();
  static void Back();

  // The solution being shown, the moves of it already played, and whether it plays on by itself.
  const std::vector<model::BoardMove>& Path() const { return path_; }
  size_t Played() const { return next_; }
  bool Playing() const { return playing_; }
  bool Sliding() const { return sliding_; }
  // Played to its last move, and that move has landed.
  bool Finished() const { return !path_.empty() && next_ == path_.size() && !sliding_; }

 protected:
  void BeforeDisplay() override;
  void AfterHide() override;

 private:
  // The start of the solution on the board again, nothing played.
  void FromTheStart();
  void StartSlide();
  engine::Routine Slide(model::BoardMove move);
  void ShowState();

  std::vector<model::BoardMove> path_;
  size_t next_ = 0;
  bool playing_ = false;
  bool sliding_ = false;
  float rest_ = 0;
  bool shown_ = false;
  int generation_ = 0;  // a slide of an earlier showing stops
};

}  // namespace mavrel::ui
