// The hold-to-see button: while it is held the board shows the solved picture, on release the
// player's board again. Each press and release shrinks the tiles to nothing (faster the smaller
// they are), swaps the picture and grows it back; a press during a release (or the reverse) starts
// over from the tiles' current scale. It does not look at whether dragging is allowed: the game
// controller hears CorrectImageShown(true / false) and the mode decides what showing means.
//
// Put it on the node of an engine::Button and Attach it; the tutorial points at the same button.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Ui.h"
#include "util/RoutineScheduler.h"

namespace mavrel::board {

class TileContainer;

class ShowCorrectOrderButton : public engine::Component {
 public:
  // Seconds of each grow, and of a shrink from scale 1.
  static constexpr float timeToDisplay = 0.08f;
  // The shortest shrink.
  static constexpr float MIN_SHRINK_SECONDS = 0.01f;
  // Logged each time the player's board is back.
  static constexpr const char* HIDDEN_WARNING = "CORRECT IMAGE NOT SHOW";

  // The button's press and release drive this component.
  void Attach(engine::Button& button);

  // Stops a display sequence still running and starts the one that shows the solved picture.
  void OnPointerDown();
  // Stops the display sequence and starts the one that shows the player's board again.
  void OnPointerUp();

  static engine::Routine FasterFramerate();
  static engine::Routine SlowerFramerate();
  static engine::Routine CorrectImageShown();
  static engine::Routine CorrectImageHidden();

  // The display sequence of the last press or release (none before the first).
  const std::shared_ptr<util::SequencedQueue>& sequence() const { return sequence_; }

 private:
  // The current scale of the first tile of row 0 (the small scale when there is none).
  static engine::Vec3 CurrentScale(TileContainer& rows);
  // Shrinks the tiles from their current scale, shows the solved picture (or the player's board)
  // and grows it to full (or small) scale.
  void Display(bool correct);
  std::shared_ptr<util::SequencedQueue> sequence_;
};

}  // namespace mavrel::board
