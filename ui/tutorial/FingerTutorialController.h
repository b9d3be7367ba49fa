// The finger of one tutorial hint: what it shows the player to do, and where. A drag hint puts its
// finger on a picture part of the line that the step's move shifts and slides it the move's number
// of tiles, over a faint track to a ring where the part belongs; a hold or tap hint points at its
// button, and a let-go hint is a caption. The hint's clip drives it (Place at its start,
// SetProgress and SetPress along it, AnimationEnded at its end).
//
// The autoplay bot plays the tutorial by following these: Showing() tells which hint is up, and
// From(), To() and gesture what it shows.
#pragma once

#include <functional>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "model/BoardRules.h"

namespace mavrel::ui {

class FingerTutorialController : public engine::Component {
 public:
  enum class Gesture { Drag, Hold, Release, Tap };

  Gesture gesture = Gesture::Drag;
  // Drag: the move the finger shows.
  model::BoardMove move;
  // Hold, Tap: the button pointed at (found when the hint starts, so it follows the layout).
  std::function<engine::UiElement*()> target;
  // The hint's clip: the animator and its state.
  engine::Animator* animator = nullptr;
  const char* clip = "";
  // The finger (its node stands at the fingertip, so that a press shrinks it towards the tip) and, for
  // a drag, the track over the whole line that moves and the ring where the part belongs; canvas
  // units, under a node at 0, 0.
  engine::Node* hand = nullptr;
  engine::UiImage* track = nullptr;
  engine::Node* ring = nullptr;
  // The track's width across the line, as a fraction of the distance between two places.
  float trackWidth = 0.8f;

  // Where the gesture starts and ends, in canvas units; the same point for a press.
  engine::Vec2 From() const { return from_; }
  engine::Vec2 To() const { return to_; }
  // Whether the hint is up: its clip plays forwards (a press hint also while it rests on its last
  // frame), under an active layer.
  bool Showing() const;

  // Finds the points for the board or the button as they stand now and puts the pieces there.
  void Place();
  // The finger at this fraction of the way from From() to To().
  void SetProgress(float k);
  // The finger's scale (below 1 while it presses).
  void SetPress(float scale);
  // The receiver of the clip's end cue; nothing happens there.
  void AnimationEnded() {}

 private:
  bool PlaceOnBoard();
  engine::Vec2 from_{}, to_{};
  // The ends of the moved line (a drag), or both at the button (a press).
  engine::Vec2 lineFrom_{}, lineTo_{};
  float place_ = 100;
};

}  // namespace mavrel::ui
