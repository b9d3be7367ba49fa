// One flying time card of the loot-box scene: out of the box to a random spot above it while the
// card animation spins and grows it, then, on the animation's cue, into the counter of its size,
// which flashes and counts one more. Both flights take the length of the "RotateCard" clip and go
// faster while the player holds the screen (never slower than real time).
#pragma once

#include "core/TimeCardSize.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/loot/LootTimeCardController.h"
#include "ui/kit/MenuTimeCardController.h"

namespace mavrel::ui {

class LootBoxContentController;

class LootCardMoveController : public engine::Component {
 public:
  static constexpr const char* IDLE_STATE = "Idle";
  static constexpr const char* ROTATE_CARD_CLIP = "RotateCard";
  static constexpr const char* RIGHT_PARAMETER = "Right";
  static constexpr const char* PLAY_ANIMATION_PARAMETER = "PlayAnimation";

  engine::Animator* timeCardAnimator = nullptr;
  // Where a card starts, in the box (canvas y grows downwards, so the spots it flies to first,
  // 200 to 350 above the pool's node, have negative y).
  engine::Vec2 startPosition{0, 150};
  LootTimeCardController* card = nullptr;
  float executeTime = 0;  // the length of "RotateCard", read when created
  progress::TimeCardSize size = progress::TimeCardSize::SMALL;

  void OnCreate() override;
  // Starts the card of `cardSize` spinning to the right (`direction`) or left, out of the box, for
  // the show `owner`, whose speed-up (the player holding the screen) the flight follows.
  void Play(progress::TimeCardSize cardSize, bool direction, const LootBoxContentController* owner);
  // Cue of the card animation: from where it is into its counter.
  void AddToLoot();
  // The show the card flies for (set by Play; forgotten when the show goes).
  const LootBoxContentController* owner = nullptr;
  // Face at scale zero, back at the start, the animation at rest.
  void Reset();
  MenuTimeCardController* GetTargetController() const;
  // The spot the card flies to first.
  engine::Vec2 Target() const { return target_; }
  bool Flying() const { return IsRunning(move_); }

 private:
  static engine::Routine Move(LootCardMoveController* self, engine::Vec2 from, engine::Vec2 to, float (*ease)(float),
                              bool landing);
  void Landed();
  engine::RoutineHandle move_;
  engine::Vec2 target_{};
};

}  // namespace mavrel::ui
