// The tutorial's hint objects on the game screen, held for the tutorial mode: one clip animation per
// hint (a finger that shows a drag, a pointer that shows where to hold or tap, a caption), the two
// veils of the fourth stage that leave uncovered only what is to be pressed, the tutorial's layer
// over the game screen, and the board's drag controller (whose drags the fourth stage refuses for a
// while). It has no behaviour of its own: the tutorial mode plays the clips and shows the veils.
//
// The interface builds the objects and fills the fields; any of them may be missing.
#pragma once

#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Animation.h"
#include "engine/Node.h"
#include "input/BaseListener.h"

namespace mavrel::game {

class TutorialAnimationController : public TorvaneSingletonBehaviour<TutorialAnimationController> {
 public:
  // The clips, each an animator with one state named as its clip.
  engine::Animator* tutorial1_1Animation = nullptr;  // "tutorial1_animation"
  engine::Animator* tutorial2_1Animation = nullptr;  // "tutorial2_1animation"
  engine::Animator* tutorial2_2Animation = nullptr;  // "tutorial2_2animation"
  engine::Animator* tutorial3_1Animation = nullptr;  // "tutorial3_1animation"
  engine::Animator* tutorial3_2Animation = nullptr;  // "tutorial3_2animation"
  engine::Animator* tutorial3_3Animation = nullptr;  // "tutorial3_3animation"
  engine::Animator* tutorial3_4Animation = nullptr;  // "tutorial3_4animation"
  engine::Animator* holdCorrectAnswerPointer = nullptr;  // "displayHoldPointer"
  engine::Animator* holdCorrectAnswerText = nullptr;     // "displayHoldText"
  engine::Animator* releaseCorrectAnswerText = nullptr;  // "displayReleaseText"
  engine::Animator* tutorial4_4Animation = nullptr;  // "tutorial_plus_5"
  engine::Animator* tutorial4_5Animation = nullptr;  // "tutorial_plus_5"
  engine::Animator* tutorial4_6Animation = nullptr;  // "tutorial_plus_5"
  // The veil around the show-correct-order button, and the one around the clock and the time cards.
  engine::Node* tutorial4_1Filler = nullptr;
  engine::Node* tutorial4_3Filler = nullptr;
  // The tutorial's layer over the game screen: shown while the tutorial's game scene is, hidden when
  // any mode starts, so that no hint of a tutorial left in the middle is seen in another game.
  engine::Node* touchDetectorFiller = nullptr;
  // The board's drag controller.
  input::BaseListener* moveController = nullptr;
};

}  // namespace mavrel::game
