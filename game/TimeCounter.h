// The game screen's counter: owns the running clock or move budget, steps it every frame, shows
// it, plays the hurry-up warnings and announces TimeUpMessage when it runs out.
//
// It must sit on or below GameController's node to hear the bus. The scene assigns the labels and
// the pulse animation; each may be left empty.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "audio/MusicTransitionController.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/ui/UiText.h"
#include "game/Counter.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"
#include "core/TimeCardMessages.h"

namespace mavrel::game {

class TimeCounter : public engine::Component,
                    public audio::SequenceClock,
                    public StartSequenceMessage,
                    public StartGameMessage,
                    public LevelCompletedMessage,
                    public PauseGameMessage,
                    public EndGameMessage,
                    public SequenceAbortedMessage,
                    public ActivateTimeBonusMessage {
 public:
  // Seconds below which a time bonus no longer rewinds the pulse.
  static constexpr int WARNING_THRESHOLD = 5;
  static constexpr float deltaSpeed = 0.1f;
  // The pulse animation's states: the pulse itself, and a one-frame state at rest.
  static constexpr const char* TIME_OUT_STATE = "TimeOut";
  static constexpr const char* TIME_OUT_REST_STATE = "TimeOutRest";
  // The tag of the game background's node.
  static constexpr const char* BACKGROUND_TAG = "gradientPlane";

  engine::UiText* timeLeftText = nullptr;
  engine::Animator* timeOutAnim = nullptr;
  engine::UiText* movesLeftLabel = nullptr;
  engine::UiText* timeLeftLabel = nullptr;
  // The game background, found at start on the node tagged "gradientPlane".
  engine::Node* background = nullptr;
  // Receives the background effect's time ("_time_mult" of its material) when the scene drives it.
  std::function<void(float)> setBackgroundTimeMult;

  float currentSpeed = 0;
  float additionalTime = 0;
  bool gameStarted = false;
  // The last pause message's value: a game paused during its start animation stays stopped when
  // play begins, whether the controller's re-sent pause reaches this component before or after
  // the start message does.
  bool paused = false;

  // The running counter; none until the first sequence starts.
  Counter* counter() const { return counter_.get(); }

  // Also lets the music follow this clock (its hurry mix starts when little time is left).
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // Seconds left on the running clock; none while there is no clock (a move budget, or before
  // the first sequence).
  std::optional<float> ClockSecondsLeft() const;
  // The music's look at the clock (audio::SequenceClock): ClockSecondsLeft.
  std::optional<float> SecondsLeft() const override { return ClockSecondsLeft(); }

  // A new counter for the sequence: moves for a move challenge, else a clock; practice's clock,
  // which never runs out, is not shown.
  void ListenStartSequence(model::Sequence& sequence) override;
  // A picture is in play; the clock runs unless the game is paused.
  void ListenStartGame() override;
  void ListenLevelCompleted() override;
  void ListenPauseGame(bool isPaused) override;
  void ListenEndGame() override;
  void ListenSequenceAborted(model::Sequence& sequence) override;
  // Adds the bonus seconds to the sequence's BonusTime; the warnings start over.
  void OnActivateTimeBonus(const progress::TimeBonus& timeBonus) override;

  // The label shows the counter's text; during a move challenge the moves caption counts the moves
  // used against the budget ("12 / 50 MOVES").
  void UpdateTime();
  void PlayHurryUp();
  // The pulse back at rest.
  void RewindTimeOutAnimation();
  // Moves the background effect's speed towards 1 (counter off) or 4 - clamp(time, 0, 20) / 5.
  void UpdatePlasmaSpeed(float time);
  void SetPlasmaSpeed(float speed);

 private:
  void SetEnabled(bool enabled);
  // While the clock runs, the frame loop wakes when its shown second changes.
  void WakeAtNextSecond();
  void UpdateMovesCaption(const model::Sequence& sequence);
  std::unique_ptr<Counter> counter_;
  // What the moves caption shows: moves used, budget and language (-1: nothing yet).
  int captionUsed_ = -1, captionBudget_ = -1, captionLanguage_ = -1;
};

}  // namespace mavrel::game
