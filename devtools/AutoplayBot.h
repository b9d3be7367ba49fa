// The autoplay bot: plays sequences, or another mode by its plan (AutoplayPlan), through the real input
// path, as a player with a mouse would.
//
// It reads the shown scene, finds the button it wants by its node, and taps it; on the board it
// reads the model, solves the picture with the level solver and drags each line by the right
// number of tiles. It stops the game with exit code 0 once sequences 1 to N are completed (or its
// mode's plan is done), and with exit code 1, naming the scene and what it waited for, when
// nothing moves on for too long: it waits without acting, or its actions change nothing (or at
// once, when there are fewer than N sequences).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "devtools/AutoplayPlan.h"

namespace mavrel::devtools {

class AutoplayPlan;

class AutoplayBot : public engine::Component {
 public:
  // Sequences 1 to this number are completed, from wherever the store stands.
  int sequencesToComplete = 1;
  // Game seconds after which the bot gives up when it waits without acting, or when what it does
  // makes no progress: no other scene shows, no stored value changes, no board moves, no clock runs.
  float patience = 90;
  // Watches a best solution to its end, once, on the first result that offers one, then goes back
  // to the result (the program's --autoplay does; tests that count scenes leave it off).
  bool watchBestSolution = false;
  // On every board it solves, first slides the top row one place and back this many times (a
  // player who wanders: each board then takes 2 * wanderFirst moves over its best).
  int wanderFirst = 0;

  // Writes the bot's pointer into this frame's input (called after the backend sampled it).
  void FeedInput(engine::InputState& input);
  void OnUpdate() override;

  // The first sequence of 1..N not completed yet; 0 when all are.
  int NextSequence() const;

  // Another mode's plan (a move challenge, survival, practice: devtools/ModePlans.h); none plays
  // the sequences.
  std::shared_ptr<AutoplayPlan> plan;

  // The hand's moves, for the bot and its plans.
  void Tap(engine::Vec2 canvasPoint);
  void Drag(engine::Vec2 fromScreen, engine::Vec2 toScreen, int frames);
  // Presses at a canvas point, holds for `frames` frames, lets go.
  void Hold(engine::Vec2 canvasPoint, int frames);
  // The pointer down at a canvas point for one more frame (called every frame, it keeps holding).
  void Press(engine::Vec2 canvasPoint);
  // The pointer up where it is, when it is down.
  void Lift();
  bool PointerDown() const { return wasDown_; }
  // Taps the button of that name under `under` when a tap would really press it.
  bool TapButton(engine::Node& under, const char* name);
  bool PlayBoard();
  // On the sequence menu: brings that sequence's card to the middle and starts it.
  bool ChooseSequence(int target);
  void Waiting(const std::string& what);
  engine::Vec2 CanvasToScreen(engine::Vec2 canvasPoint) const;

 private:
  friend class EconomyPlans;
  struct PointerStep {
    engine::Vec2 position;  // window pixels
    bool down;
  };

  std::deque<PointerStep> steps_;
  bool wasDown_ = false;
  engine::Vec2 last_{};
  // Whether the game moved on since the last frame: another scene, a stored value, a board, a clock.
  bool MadeProgress(const std::string& scene);

  std::string waitingFor_ = "the first frame";
  std::string progressScene_;
  uint64_t storeChanges_ = 0;
  std::vector<int> board_;
  float clock_ = 0;
  double progressSince_ = 0;
  std::string lastScene_;
  double idleSince_ = 0;
  int settleFrames_ = 0;
  int movesMade_ = 0;
  bool watchedBest_ = false;
  size_t boardsSeen_ = 0;  // the game's kept boards when the bot last played one
  int wandersLeft_ = 0;
  int draggedFrom_ = 0;  // the card in the middle when the carousel was last dragged
};

}  // namespace mavrel::devtools
