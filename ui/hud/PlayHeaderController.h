// What the game screen says beside the clock about the game in play, read every frame from the
// running mode: in a sequence the picture's place in it ("2/5") and the moves made; in survival the
// pictures solved and the moves made; in practice, which has no clock, the pictures solved in
// practice where the clock stands and the moves made beside it, with how the last picture solved
// there went against its par ("9 MOVES · BEST 6", "PERFECT"); in the daily puzzle the fewest
// moves possible and the moves made beside its stopwatch. The tutorial and the move
// challenges (which have their own header) show none of it.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class PlayHeaderController : public engine::Component {
 public:
  // Beside the clock (left of it): a caption over a value, and a line under them.
  engine::Node* column = nullptr;
  engine::UiText* caption = nullptr;
  engine::UiText* value = nullptr;
  engine::UiText* line = nullptr;
  // In the clock's place, for practice: a caption over the count.
  engine::Node* practiceHeader = nullptr;
  engine::UiText* practiceCaption = nullptr;
  engine::UiText* practiceCount = nullptr;

  // The texts for what is in play now; nothing changes when nothing shown changed.
  void OnUpdate() override;

  // What the header shows follows from these; the texts are made again only when one changes.
  struct State {
    int mode = -1, picture = 0, pictures = 0, moves = 0, solved = 0, solves = 0, language = -1;
    bool operator==(const State&) const = default;
  };
  static State Now();
  // Practice's line: the last picture solved since practice began against its par, or nothing
  // before one.
  std::string LastSolve() const;

 private:
  void Show(const State& state);
  State shown_;
  bool first_ = true;
  int practiceStart_ = 0;  // the count of solves when practice began
};

}  // namespace mavrel::ui
